// SPDX-License-Identifier: MIT
#pragma once
// The application object: the one instance of TApplication, a QApplication
// with the title, the icon, the main window, the event loop and the failure
// display of this program.

#include <functional>
#include <new>

#include <QApplication>
#include <QPointer>
#include <QString>

#include "kalvadur/toolkit/application/show_request.h"
#include "kalvadur/toolkit/failures/failure.h"
#include "kalvadur/toolkit/forms/failure_box.h"

namespace kalvadur::toolkit {

// Set (to anything but "0") for runs without a person at the screen: failure
// boxes then go to standard error and count as answered. So they do on the
// offscreen and minimal platforms, which show nothing.
inline constexpr const char* unattendedVariable = "KALVADUR_UNATTENDED";

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The running application object, if there is one and it is ours.
    static TApplication* current();

    const QString& title() const { return title_; }
    QWidget* mainForm() const { return mainForm_; }
    ShowRequest showRequest() const { return showRequest_; }
    void setShowRequest(ShowRequest request) { showRequest_ = request; }
    void setBoxPresenter(BoxPresenter presenter) { presenter_ = std::move(presenter); }

    // The main block: runs `block` (create the main window, run the event
    // loop), then destroys the windows. A failure that escapes it goes to the
    // "Application Error" box. Returns the exit code: 0, or 1 after a failure.
    // Running out of memory before the window is shown gives one line on
    // standard error instead of the box ("out of memory during start-up").
    int runMainBlock(const std::function<void()>& block);

    // Creates a window of class Form and stores it in `variable`; the variable
    // holds the instance already while its construction runs, and is emptied
    // again if that fails or when the window is destroyed. The first window so
    // created is the main window, which the application owns; later ones are
    // built with the main window as their Qt parent, which owns them.
    template <class Form>
    void createForm(Form*& variable);

    // Shows the main window as requested at start-up and runs the event loop
    // until termination is requested; returns at once without a main window.
    // While the loop runs, a std::bad_alloc, in a handler or out of the loop,
    // ends the program at once with exit code 1 and one line on standard error
    // ("out of memory"): it most likely passed through Qt's frames, after
    // which Qt supports no GUI call, and a box needs memory too. The same line
    // ends it when the failure box cannot be shown for want of memory. A paste
    // refused for want of room (EOutOfMemory) is a failure like any other.
    void run();

    // Ends the event loop once the events already queued have been handled.
    void requestTermination();

    // The failure display for a failure inside the event loop.
    void showFailure(const Failure& failure);

    // The "Application Error" box for a failure outside the event loop.
    void showApplicationError(std::exception_ptr caught);

    // Destroys the main window, and with it every window it owns.
    void destroyForms();

protected:
    bool event(QEvent* event) override;

private:
    void adoptForm(QWidget* form, std::function<void()> forget);
    static void displayFailure(const Failure& failure, void* application);

    QString title_;
    QPointer<QWidget> mainForm_;
    ShowRequest showRequest_;
    BoxPresenter presenter_;
    bool windowShown_ = false;  // by run(), in the main block that runs
};

template <class Form>
void TApplication::createForm(Form*& variable) {
    // Storage first, then construction: the variable must hold the window
    // while its constructor runs, for code that reaches it from there.
    void* memory = ::operator new(sizeof(Form));
    variable = static_cast<Form*>(memory);
    try {
        ::new (memory) Form(mainForm_.data());
    } catch (...) {
        variable = nullptr;
        ::operator delete(memory);
        throw;
    }
    adoptForm(variable, [&variable] { variable = nullptr; });
}

}  // namespace kalvadur::toolkit
