// A full erase-and-redraw of a drawing with every table full, on the image
// canvas of the drawing window, and the full redraw of the 3D view.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "program/redraw.h"
#include "support/fixtures.h"
#include "ui/fonts.h"
#include "ui/image_canvas.h"

namespace {

using namespace tekra;

// state.range(0) = 1: every curve outline is worked out afresh in each
// iteration, as after a change that moved every circle and arc.
void BM_EraseAndRedrawDrawing(benchmark::State& state) {
  Program program;
  test::FillWithDrawableObjects(program.doc());
  QImage image(799, 481, QImage::Format_RGB32);
  image.fill(Qt::white);
  ImageCanvas canvas(&image);
  program.view.ViewWidth = 799;
  program.view.ViewHeight = 481;
  ResetView(canvas, program, true, true);
  for (auto _ : state) {
    if (state.range(0)) canvas.Outlines().Clear();
    RedrawAll(canvas, program, kWhite, true);
    RedrawAll(canvas, program, kSilver, true);
  }
}
BENCHMARK(BM_EraseAndRedrawDrawing)
    ->Unit(benchmark::kMicrosecond)
    ->ArgName("newCurves")
    ->Arg(0)
    ->Arg(1);

// The same, state.range(0) likewise.
void BM_Redraw3D(benchmark::State& state) {
  Program program;
  test::FillWithDrawableObjects(program.doc());
  QImage image(371, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  ImageCanvas canvas(&image);
  program.view3d.ClientWidth = 371;
  program.view3d.ClientHeight = 300;
  for (auto _ : state) {
    if (state.range(0)) canvas.Outlines().Clear();
    Redraw3D(canvas, program, true);
  }
}
BENCHMARK(BM_Redraw3D)->Unit(benchmark::kMicrosecond)->ArgName("newCurves")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QGuiApplication app(argc, argv);
  LoadProgramFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
