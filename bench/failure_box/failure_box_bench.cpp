// SPDX-License-Identifier: MIT
// How long a bad entry takes to bring up its failure box: from the click on
// "OK" to the box being shown (and answered), for a short entry and for a
// megabyte of pasted text, and the shortening of such a text for the box.
// Runs on Qt's offscreen platform when there is no display.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QTimer>

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/toolkit/forms/failure_box.h"
#include "kalvadur/window/form1.h"

namespace {

using namespace kalvadur;

// Answers the box as soon as it is up, so that the click returns.
void answerTheBoxOnceShown() {
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<toolkit::FailureMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
        }
    });
}

void badEntryToBox(benchmark::State& state, const QString& entry) {
    TForm1 form(nullptr);
    form.show();
    form.szog->setText(entry);
    for (auto _ : state) {
        answerTheBoxOnceShown();
        form.Button1->click();
    }
    state.SetBytesProcessed(state.iterations() * entry.size());
}

void BM_ShortBadEntryToBox(benchmark::State& state) { badEntryToBox(state, QStringLiteral("abc")); }
BENCHMARK(BM_ShortBadEntryToBox)->Unit(benchmark::kMillisecond);

void BM_MegabyteBadEntryToBox(benchmark::State& state) { badEntryToBox(state, QString(1 << 20, u'7') + u'x'); }
BENCHMARK(BM_MegabyteBadEntryToBox)->Unit(benchmark::kMillisecond);

void BM_ShownPartOfAMegabyteText(benchmark::State& state) {
    const QString text = u'\'' + QString(1 << 20, u'7') + QStringLiteral("x' is not a valid floating point value.");
    const toolkit::QuotedPart entry{1, (1 << 20) + 1};
    for (auto _ : state) benchmark::DoNotOptimize(toolkit::shownPartOf(text, entry));
}
BENCHMARK(BM_ShownPartOfAMegabyteText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    toolkit::TApplication application(argc, argv);
    application.setBoxPresenter(toolkit::presentModalBox);  // the real box, offscreen too
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
