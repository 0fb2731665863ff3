// What every keystroke and slider movement of the import dialog costs for a
// 4000 x 3000 photo, once the field-sized picture has been made.
#include "import_field_size.h"
#include "picture_conversion.h"

#include <benchmark/benchmark.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstring>
#include <random>

namespace vek2 {
namespace {

// Smooth colour gradients with noise, like a photo.
const wxImage& photo() {
    static const wxImage image = [] {
        constexpr int width = 4000, height = 3000;
        wxImage made(width, height, false);
        std::mt19937 random(1);
        unsigned char* p = made.GetData();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int noise = static_cast<int>(random() % 32);
                *p++ = static_cast<unsigned char>((x * 255 / width + noise) & 255);
                *p++ = static_cast<unsigned char>((y * 255 / height + noise) & 255);
                *p++ = static_cast<unsigned char>(((x + y) * 255 / (width + height)) & 255);
            }
        return made;
    }();
    return image;
}

PixelView viewOf(const wxImage& image) {
    return {image.GetData(), image.GetWidth(), image.GetHeight()};
}

// The conversion alone: five samples per cell read straight from the photo.
void BM_ConvertPicture(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const PixelView source = viewOf(photo());
    ConversionSettings settings;
    for (auto _ : state) {
        settings.threshold = (settings.threshold + 1) & 255; // a slider moving
        benchmark::DoNotOptimize(convertPicture(source, side, side, settings));
    }
}
BENCHMARK(BM_ConvertPicture)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Everything an update does besides drawing the controls: the conversion,
// the three candidate images and the four enlarged previews.
void BM_UpdateWithoutDrawing(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const wxImage fieldImage = photo().Scale(side, side, wxIMAGE_QUALITY_HIGH);
    const int scale = kMaxImportSide / side;
    ConversionSettings settings;
    for (auto _ : state) {
        settings.redShift = (settings.redShift + 1) & 255;
        const ConvertedPicture out = convertPicture(viewOf(photo()), side, side, settings);
        for (const auto* rgb : {&out.twoTone, &out.threeTone, &out.colour}) {
            wxImage candidate = fieldImage.Copy();
            std::memcpy(candidate.GetData(), rgb->data(), rgb->size());
            benchmark::DoNotOptimize(
                candidate.Scale(side * scale, side * scale, wxIMAGE_QUALITY_NEAREST));
        }
        benchmark::DoNotOptimize(
            fieldImage.Scale(side * scale, side * scale, wxIMAGE_QUALITY_NEAREST));
    }
}
BENCHMARK(BM_UpdateWithoutDrawing)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// For comparison: making the sampling picture (W k x H k) by scaling.
void BM_MakeSamplingPicture(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int k = samplingFactor(photo().GetWidth(), side);
    for (auto _ : state)
        benchmark::DoNotOptimize(photo().ResampleNearest(side * k, side * k));
}
BENCHMARK(BM_MakeSamplingPicture)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The first update after a size change: the high-quality field picture.
void BM_FieldImageScaling(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(photo().Scale(side, side, wxIMAGE_QUALITY_HIGH));
}
BENCHMARK(BM_FieldImageScaling)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
