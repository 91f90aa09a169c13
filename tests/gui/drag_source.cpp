// SPDX-License-Identifier: MIT
// Another program to drag text from, for the drop test on an X server: a
// window titled "Drag source" whose pressed mouse button starts dragging the
// text given on the command line.
//
// It tells on standard output what a test waits for before its next step:
// "dragging" once the drag has begun, "accepted" when a window under the
// pointer takes the text, "refused" when one no longer does, and at the end
// "dropped copy" (the text was dropped and taken) or "dropped nothing". It
// runs until it is ended (SIGTERM).
//
//   drag_source TEXT

#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class DragSource : public QLabel {
public:
    explicit DragSource(QString text) : QLabel(QStringLiteral("Drag me")), text_(std::move(text)) {
        setWindowTitle(QStringLiteral("Drag source"));
        setAlignment(Qt::AlignCenter);
        resize(200, 100);
    }

protected:
    // On the press itself: a test's pointer need not move past the drag distance.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        auto* drag = new QDrag(this);
        auto* dragged = new QMimeData;
        dragged->setText(text_);
        drag->setMimeData(dragged);
        connect(drag, &QDrag::actionChanged, this,
                [](Qt::DropAction action) { say(action == Qt::IgnoreAction ? "refused" : "accepted"); });
        say("dragging");
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        // Running on: the drop's target asks for the text only now.
        say(done == Qt::CopyAction ? "dropped copy" : "dropped nothing");
    }

private:
    QString text_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drag_source TEXT\n");
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return QApplication::exec();
}
