// A full erase-and-redraw of a drawing with every table full, on the image
// canvas of the drawing window, and the full redraw of the 3D view; the
// same drawing exported as SVG.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "program/redraw.h"
#include "support/fixtures.h"
#include "ui/fonts.h"
#include "ui/image_canvas.h"
#include "ui/picture_export.h"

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

// The SVG of the full drawing as "tekra1 --export" writes it (800x480):
// its size and how many elements of each kind it holds, as counters.
void BM_ExportSvg(benchmark::State& state) {
  Program program;
  test::FillWithDrawableObjects(program.doc());
  const std::string file = QDir::temp().filePath(QStringLiteral("redraw_bench.svg")).toStdString();
  std::string svg;
  for (auto _ : state) {
    if (auto error = ExportPictureOfCopy(program, file, "svg", PictureOptions{})) {
      state.SkipWithError(error->c_str());
      return;
    }
    svg = test::ReadFileBytes(file);
  }
  std::remove(file.c_str());
  const auto count = [&](const std::string& tag) {
    std::size_t n = 0;
    for (auto at = svg.find(tag); at != std::string::npos; at = svg.find(tag, at + 1)) ++n;
    return static_cast<double>(n);
  };
  state.counters["bytes"] = static_cast<double>(svg.size());
  for (const char* tag : {"rect", "path", "polyline", "text"})
    state.counters[tag] = count(std::string("<") + tag + " ");
}
BENCHMARK(BM_ExportSvg)->Unit(benchmark::kMillisecond);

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
