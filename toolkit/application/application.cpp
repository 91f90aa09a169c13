// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/application.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include <QEvent>
#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

#include "kalvadur/core/extended/float_environment.h"
#include "kalvadur/core/failures/final_period.h"
#include "kalvadur/toolkit/application/display_check.h"
#include "kalvadur/toolkit/application/main_icon.h"
#include "kalvadur/toolkit/application/number_settings.h"
#include "kalvadur/toolkit/application/qt_translations.h"
#include "kalvadur/toolkit/application/running_mark.h"
#include "kalvadur/toolkit/application/session_end.h"
#include "kalvadur/toolkit/application/standard_error_line.h"
#include "kalvadur/toolkit/application/title.h"
#include "kalvadur/toolkit/failures/address_space.h"
#include "kalvadur/toolkit/failures/application_error.h"
#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/failures/module_offset.h"
#include "kalvadur/toolkit/forms/focus_mark_style.h"
#include "kalvadur/toolkit/forms/fonts.h"
#include "kalvadur/toolkit/forms/form.h"

namespace kalvadur::toolkit {

namespace {

// Nobody can answer a box: when asked so, and on the platforms that show
// nothing (offscreen, minimal), where a modal box would wait for ever.
bool unattended() {
    const char* value = std::getenv(unattendedVariable);
    if (value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0) return true;
    const QString platform = QGuiApplication::platformName();
    return platform == u"offscreen" || platform == u"minimal";
}

// Where a span of UTF-8 text lies in the same text as a QString. The parts
// around the quoted entry are short: only they are converted again.
QuotedPart utf16Span(const QString& whole, std::string_view text, TextSpan span) {
    if (span.length == 0 || span.start + span.length > text.size()) return {};
    const qsizetype start = QString::fromUtf8(text.substr(0, span.start)).size();
    const qsizetype after = QString::fromUtf8(text.substr(span.start + span.length)).size();
    return {start, whole.size() - after - start};
}

// The title, from the program's file as it runs.
QString programTitle(int argc, char** argv) {
    return titleFromProgramPath(programFilePath(argc > 0 ? argv[0] : nullptr));
}

// Where the process's address space is limited (ulimit -v), Qt, Xlib and
// fontconfig do not all survive running out of it while the window is first
// made and drawn: some crash, and Qt's X11 connection can wait for ever for a
// thread of its own. So before Qt starts, the program makes sure there is room
// for the start-up (about 30 MB under a tight limit, measured with Xvfb; this
// leaves a margin), and otherwise ends with one line and exit code 1.
constexpr std::size_t startupRoom = std::size_t{48} << 20;
constexpr const char* outOfMemoryAtStart = "out of memory during start-up";

// What runs before Qt does; returns argc for QApplication's constructor.
int& beforeQt(int& argc, char** argv) {
    nameTheLines(programTitle(argc, argv));
    holdStartupMessages();
    keepAddressSpaceUseSteady();
    if (!addressSpaceHasRoom(startupRoom)) endStart(outOfMemoryAtStart);
    endAtOnceOnSessionEnd();
    markRunning();
    return argc;
}

// Once the window is up. Nothing of ours needs ending, and Qt, which an
// exception for want of memory has most likely passed through, supports no
// further call into it: not exit() either, whose exit handlers would call it.
[[noreturn]] void endOutOfMemory() noexcept {
    tellOnStandardError("out of memory");
    std::_Exit(1);
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(beforeQt(argc, argv), argv),
      title_(programTitle(argc, argv)),
      showRequest_(showRequestFromEnvironment()),
      presenter_(unattended() ? BoxPresenter(presentOnStandardError) : BoxPresenter(presentModalBox)) {
    releaseStartupMessages();
    processFloatEnvironment().reset();
    refreshDecimalSeparator();
    loadQtTranslations(*this);
    substituteLayoutFonts();
    // Before any window: the main window and the "Application Error" box show it.
    setWindowIcon(mainIcon());
    setStyle(new FocusMarkStyle(applicationBaseStyle(style()->name(), palette())));
    // Ties the window to the installed desktop entry and its icon (Wayland).
    setDesktopFileName(QStringLiteral("hu.kalvadur.Kalvadur"));
    // The same on X11: the window's class (WM_CLASS) is the name the desktop
    // entry gives, not the name the program was started by (Kalvadur or
    // kalvadur). An instance name that the user sets is kept. The title is
    // not set as the display name, which Qt would append to every other
    // window's caption ("… — Kalvadur").
    setApplicationName(QStringLiteral("kalvadur"));
    // Where a window's title is empty, Qt's platform windows show the display
    // name instead, which is the application name unless set: an empty title
    // (a program file named ".hidden") stays empty in the title bar and the
    // taskbar so. A non-empty display name would be appended to the boxes'
    // captions.
    if (title_.isEmpty()) setApplicationDisplayName(QStringLiteral(""));
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", "kalvadur");
    // The main window's close ends the loop (adoptForm), nothing else does.
    setQuitOnLastWindowClosed(false);
    endLoopOnSessionEnd(*this);
    setFailureDisplay(displayFailure, this);
}

TApplication::~TApplication() {
    destroyForms();
    setOutOfMemoryEnd(nullptr);
    setFailureDisplay(nullptr, nullptr);
}

TApplication* TApplication::current() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

void TApplication::adoptForm(QWidget* form, std::function<void()> forget) {
    if (!mainForm_) {
        mainForm_ = form;
        // On this platform the main window's title bar is the taskbar entry,
        // which shows the application's title.
        form->setWindowTitle(title_);
        if (auto* tform = qobject_cast<TForm*>(form))
            connect(tform, &TForm::closed, this, &TApplication::requestTermination);
    }
    connect(form, &QObject::destroyed, this, [forget = std::move(forget)] { forget(); });
}

void TApplication::destroyForms() { delete mainForm_.data(); }

int TApplication::runMainBlock(const std::function<void()>& block) {
    windowShown_ = false;
    try {
        block();
        destroyForms();
        return 0;
    } catch (const std::bad_alloc&) {
        if (windowShown_) endOutOfMemory();
        // Too little memory for the box as well: building it can crash Qt.
        tellOnStandardError(outOfMemoryAtStart);
        return 1;
    } catch (...) {
        try {
            showApplicationError(std::current_exception());
        } catch (...) {
            // The box itself failed (out of memory): the exit code still tells.
        }
        return 1;
    }
}

void TApplication::run() {
    if (!mainForm_) return;
    applyShowRequest(*mainForm_, showRequest_);
    windowShown_ = true;
    setOutOfMemoryEnd(endOutOfMemory);
    exec();
    // Only while the loop runs: outside it, the main block handles failures.
    setOutOfMemoryEnd(nullptr);
}

void TApplication::requestTermination() {
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::showFailure(const Failure& failure) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    if (failure.silent) return;
    if (failure.fromFloatingPoint) processFloatEnvironment().reset();

    const QPointer<QWidget> active = activeWindow();
    const QPointer<QWidget> focused = active ? active->focusWidget() : nullptr;
    const std::string message = withFinalPeriod(failure.message);
    const QString text = QString::fromStdString(message);
    // A compositor may give no window the keyboard (Weston with no seat that
    // has one): the box still belongs to the main window, as its child
    // rather than a window of its own.
    QWidget* owner = active ? active.data() : mainForm_.data();
    presenter_({title_, text, owner, utf16Span(text, message, failure.quoted)});
    if (active) {
        active->activateWindow();
        if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TApplication::showApplicationError(std::exception_ptr caught) {
    const Failure failure = describeFailure(caught);
    const ModuleOffset site = moduleOffsetOf(failure.raisedAt);
    const std::string text = applicationErrorText(failure.className, site.moduleName, site.offset, failure.message);
    presenter_({QString::fromUtf8(applicationErrorCaption), QString::fromStdString(text), nullptr});
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) runGuarded(refreshDecimalSeparator);
    return QApplication::event(event);
}

void TApplication::displayFailure(const Failure& failure, void* application) {
    static_cast<TApplication*>(application)->showFailure(failure);
}

}  // namespace kalvadur::toolkit
