/*
 * Checks how a picture becomes three candidate fields: every cell is judged from five pixels of
 * its block, and the two-tone, three-tone and palette results are compared with values worked out
 * by hand. The tests paint small pictures in memory, pass them to the conversion as a view and
 * read single pixels of the RGB arrays that come back. The first tests pin down the sampling
 * geometry, later ones the limits of each vote. The last two take wxImage's own nearest-neighbour
 * scaling as the reference for sampling straight from the source.
 */
#include "picture_conversion.h"

#include "palette.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <random>

namespace vek2 {

namespace {

// An RGB picture the tests paint pixel by pixel.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgb;

    Picture(int w, int h, Rgb fill = {255, 255, 255})
        : width(w), height(h), rgb(3 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                set(x, y, fill);
    }
    // The offset is row-major, 3 * (y * width + x): at width 4 the pixel (1, 3) starts at byte 39.
    // Nothing checks the range, so x and y must lie inside the picture.
    void set(std::int64_t x, std::int64_t y, Rgb c) {
        const std::size_t at = 3 * static_cast<std::size_t>(y * width + x);
        rgb[at] = c.r;
        rgb[at + 1] = c.g;
        rgb[at + 2] = c.b;
    }
    // The view points into rgb without owning it, so it is good only while this Picture lives.
    PixelView view() const { return {rgb.data(), width, height}; }
};

Rgb pixelAt(const std::vector<std::uint8_t>& rgb, int width, int x, int y) {
    const std::size_t at = 3 * static_cast<std::size_t>(y * width + x);
    return Rgb{rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Every pixel of one candidate, when they all agree; fails otherwise.
Rgb uniformColour(const std::vector<std::uint8_t>& rgb, int width, int height) {
    // Reads the first pixel before looping, so the array must hold at least one; the caller
    // asserts its size first.
    const Rgb first = pixelAt(rgb, width, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixelAt(rgb, width, x, y) != first) {
                // A non-fatal failure, because a fatal one cannot be used in a function that
                // returns a value. Leaving at once avoids a message for every pixel.
                ADD_FAILURE() << "pixel " << x << "," << y << " differs";
                return first;
            }
    return first;
}

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{128, 128, 128};

// One cell sampled from a 4 x 4 block: c = 2, q = 1, so the five samples are
// the centre (2, 2) and (1, 1), (1, 3), (3, 3), (3, 1).
struct OneCell {
    // This grey counts as bright at the default two-tone threshold of 128 but as neither dark nor
    // light for three tones, so a two-tone test has to paint all five samples.
    Picture picture{4, 4, Rgb{128, 128, 128}};
    // Same order as samplePoints gives, centre first, so index 0 is the centre and 1 to 4 go round
    // the corners.
    static constexpr SamplePoint kSamples[5] = {{2, 2}, {1, 1}, {1, 3}, {3, 3}, {3, 1}};

    OneCell& sample(int index, Rgb colour) {
        picture.set(kSamples[index].x, kSamples[index].y, colour);
        return *this;
    }
    ConvertedPicture convert(const ConversionSettings& s = {}) const {
        return convertPicture(picture.view(), 1, 1, s);
    }
};

} // namespace

// The factor is the whole-number quotient of the widths but at least 1: 99 / 50 is 1, while 30 /
// 50 would be 0 and is raised to 1. A factor of 0 would leave blocks without pixels.
TEST(PictureConversion, SamplingFactorFollowsTheWidthOnly) {
    EXPECT_EQ(samplingFactor(1000, 50), 20);
    EXPECT_EQ(samplingFactor(4000, 100), 40);
    EXPECT_EQ(samplingFactor(99, 50), 1); // narrower than twice the field
    EXPECT_EQ(samplingFactor(30, 50), 1);
    EXPECT_EQ(samplingFactor(100, 50), 2);
}

TEST(PictureConversion, FiveSamplePointsAroundTheBlockCentre) {
    // At k = 20 the centre is k / 2 = 10 and the offset k / 4 = 5. Cell (2, 1) shifts the block by
    // (40, 20), hence its centre (50, 30).
    const std::array<SamplePoint, 5> expected = {SamplePoint{10, 10}, SamplePoint{5, 5},
                                                 SamplePoint{5, 15}, SamplePoint{15, 15},
                                                 SamplePoint{15, 5}};
    EXPECT_EQ(samplePoints(0, 0, 20), expected);
    EXPECT_EQ(samplePoints(2, 1, 20)[0], (SamplePoint{50, 30}));
    // Below k = 4 the offset k / 4 is 0, so the five points fall together on the centre and one
    // pixel casts all five votes.
    for (int k : {1, 2, 3})
        for (const SamplePoint p : samplePoints(3, 4, k))
            EXPECT_EQ(p, samplePoints(3, 4, k)[0]) << "k " << k;
}

TEST(PictureConversion, LargePictureIsSampledAtTheScaledPositions) {
    // 1000 x 500 at 50 x 40: k = 20, the sampling picture is 1000 x 800, so
    // its rows 5, 10 and 15 show the source rows 3, 6 and 9.
    EXPECT_EQ(nearestSource(5, 500, 800), 3);
    EXPECT_EQ(nearestSource(10, 500, 800), 6);
    EXPECT_EQ(nearestSource(15, 500, 800), 9);
    Picture photo(1000, 500);
    photo.set(10, 6, kBlack); // centre
    photo.set(5, 3, kBlack);  // (-q, -q)
    photo.set(15, 9, kBlack); // (+q, +q)
    const ConvertedPicture out = convertPicture(photo.view(), 50, 40, {});
    ASSERT_EQ(out.width, 50);
    ASSERT_EQ(out.height, 40);
    EXPECT_EQ(pixelAt(out.colour, 50, 0, 0), kBlack); // three of five votes
    EXPECT_EQ(pixelAt(out.colour, 50, 1, 0), kWhite);
    EXPECT_EQ(pixelAt(out.colour, 50, 0, 1), kWhite);
    EXPECT_EQ(pixelAt(out.twoTone, 50, 0, 0), kBlack); // 6 of 15 values bright
}

TEST(PictureConversion, UniformPicturesGiveKnownCandidates) {
    struct Case {
        Rgb colour;
        int greenShift, blueShift;
        Rgb twoTone, threeTone;
        int palette;
    };
    // The third case shows that shifts reach the colour vote only: as (150, 22, 22) the cell would
    // have ten values below 85 and turn black in three tones, yet it stays grey.
    const Case cases[] = {
        {{255, 255, 255}, 128, 128, kWhite, kWhite, 0},
        {{150, 150, 150}, 128, 128, kWhite, kGrey, 2},
        {{150, 150, 150}, 0, 0, kWhite, kGrey, 3}, // shifted to (150, 22, 22)
        {{60, 60, 60}, 128, 128, kBlack, kBlack, 1},
        {{100, 100, 100}, 128, 128, kBlack, kGrey, 8}, // blue is nearer than grey
    };
    for (const Case& c : cases) {
        // The same answers must come from five separate samples and from one sample counted five
        // times.
        for (const int sourceWidth : {300, 30}) { // k = 10, and k = 1
            SCOPED_TRACE(testing::Message() << int(c.colour.r) << " shifts " << c.greenShift
                                            << " source " << sourceWidth);
            const Picture picture(sourceWidth, 20, c.colour);
            ConversionSettings s;
            s.greenShift = c.greenShift;
            s.blueShift = c.blueShift;
            const ConvertedPicture out = convertPicture(picture.view(), 30, 12, s);
            ASSERT_EQ(out.twoTone.size(), 3u * 30 * 12);
            EXPECT_EQ(uniformColour(out.twoTone, 30, 12), c.twoTone);
            EXPECT_EQ(uniformColour(out.threeTone, 30, 12), c.threeTone);
            EXPECT_EQ(uniformColour(out.colour, 30, 12), paletteColour(c.palette));
        }
    }
}

TEST(PictureConversion, ShiftedChannelsAreClampedBeforeTheVote) {
    ConversionSettings darker;
    darker.redShift = darker.greenShift = darker.blueShift = 0; // 100 - 128 -> 0, not 228
    const Picture dim(4, 4, Rgb{100, 100, 100});
    EXPECT_EQ(pixelAt(convertPicture(dim.view(), 1, 1, darker).colour, 1, 0, 0), kBlack);
    ConversionSettings lighter;
    lighter.redShift = lighter.greenShift = lighter.blueShift = 255; // 200 + 127 -> 255, not 71
    const Picture light(4, 4, Rgb{200, 200, 200});
    EXPECT_EQ(pixelAt(convertPicture(light.view(), 1, 1, lighter).colour, 1, 0, 0), kWhite);
}

TEST(PictureConversion, ColourVoteTiesGoToTheLowerIndex) {
    const Rgb yellow = paletteColour(5);
    OneCell cell;
    // Yellow is sampled before black, so the tie shows that the palette index decides and not the
    // order of the samples.
    cell.sample(0, kWhite).sample(1, yellow).sample(2, yellow).sample(3, kBlack).sample(4, kBlack);
    EXPECT_EQ(pixelAt(cell.convert().colour, 1, 0, 0), kBlack); // 1 and 5 have two votes each
    cell.sample(3, yellow);
    EXPECT_EQ(pixelAt(cell.convert().colour, 1, 0, 0), yellow);
}

TEST(PictureConversion, TwoToneNeedsEightBrightValuesOfFifteen) {
    OneCell cell;
    cell.sample(0, {255, 255, 255}) // 3 bright
        .sample(1, {255, 255, 0})   // 5
        .sample(2, {128, 128, 0})   // 7: a value equal to T counts as bright
        .sample(3, {255, 0, 0})     // 8
        .sample(4, {0, 0, 0});
    EXPECT_EQ(pixelAt(cell.convert().twoTone, 1, 0, 0), kWhite);
    // 127 is just below T = 128, which drops the count from 8 to 7; with T = 127 the same value
    // counts again.
    cell.sample(3, {127, 0, 0});
    EXPECT_EQ(pixelAt(cell.convert().twoTone, 1, 0, 0), kBlack);
    ConversionSettings lower;
    lower.threshold = 127;
    EXPECT_EQ(pixelAt(cell.convert(lower).twoTone, 1, 0, 0), kWhite);
}

// Here n is the number of values above L = 170 minus the number below D = 85, over all fifteen.
// From -2 down the cell is black, from +2 up it is white, and between them it is grey.
TEST(PictureConversion, ThreeToneCountsDarkAndLightValues) {
    struct Case {
        Rgb sample;
        Rgb expected;
    };
    // Four samples stay (128, 128, 128), which count neither way.
    const Case cases[] = {
        {{84, 84, 128}, kBlack},                             // n = -2
        {{84, 85, 128}, kGrey},                              // 85 is not below D
        {{171, 171, 0}, kGrey},                              // +2 - 1
        {{171, 171, 170}, kWhite}, {{171, 170, 128}, kGrey}, // 170 is not above L
    };
    for (const Case& c : cases) {
        const ConvertedPicture out = OneCell().sample(0, c.sample).convert();
        EXPECT_EQ(pixelAt(out.threeTone, 1, 0, 0), c.expected)
            << int(c.sample.r) << "," << int(c.sample.g) << "," << int(c.sample.b);
    }
    ConversionSettings wide;
    wide.darkThreshold = 129;
    EXPECT_EQ(pixelAt(OneCell().convert(wide).threeTone, 1, 0, 0), kBlack);
    // D goes back to 0 before L drops: with 129 and 127 together every 128 would count both ways
    // and cancel out to grey.
    wide.darkThreshold = 0;
    wide.lightThreshold = 127;
    EXPECT_EQ(pixelAt(OneCell().convert(wide).threeTone, 1, 0, 0), kWhite);
}

TEST(PictureConversion, NothingToConvertGivesNoCandidates) {
    const Picture picture(4, 4);
    EXPECT_TRUE(convertPicture({}, 11, 11, {}).colour.empty());
    EXPECT_TRUE(convertPicture(picture.view(), 0, 11, {}).colour.empty());
    EXPECT_TRUE(convertPicture(picture.view(), 11, -1, {}).colour.empty());
    // A 3 x 3 field at k = 2 needs a sampling picture of 6 x 6, and this one is 4 x 4.
    EXPECT_TRUE(convertSampledPicture(picture.view(), 3, 3, 2, {}).colour.empty()); // too small
}

// The conversion never makes the sampling picture; reading the source at the
// positions nearest-neighbour scaling would use must give the same pixels.
TEST(PictureConversion, DirectSamplingMatchesTheScaledSamplingPicture) {
    std::mt19937 random(7);
    struct Size {
        int sourceWidth, sourceHeight, width, height;
    };
    // The sizes mix stretched and shrunk rows: 500 rows become 40 * 20 = 800, while 480 rows
    // become 13 * 2 = 26.
    const Size sizes[] = {{1000, 500, 50, 40}, {333, 777, 32, 150}, {97, 61, 40, 40},
                          {640, 480, 220, 13}, {23, 400, 11, 200},  {1201, 37, 11, 29}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.sourceWidth << "x" << size.sourceHeight << " -> "
                                        << size.width << "x" << size.height);
        wxImage source(size.sourceWidth, size.sourceHeight, false);
        unsigned char* data = source.GetData();
        for (int i = 0; i < size.sourceWidth * size.sourceHeight * 3; ++i)
            data[i] = static_cast<unsigned char>(random());
        const int k = samplingFactor(size.sourceWidth, size.width);
        const wxImage sampling = source.ResampleNearest(size.width * k, size.height * k);

        ConversionSettings s;
        s.redShift = 100;
        s.blueShift = 170;
        const ConvertedPicture direct = convertPicture(
            {source.GetData(), size.sourceWidth, size.sourceHeight}, size.width, size.height, s);
        const ConvertedPicture scaled =
            convertSampledPicture({sampling.GetData(), sampling.GetWidth(), sampling.GetHeight()},
                                  size.width, size.height, k, s);
        // Without this check two empty results would compare as equal.
        ASSERT_EQ(direct.colour.size(), 3u * size.width * size.height);
        EXPECT_EQ(direct.colour, scaled.colour);
        EXPECT_EQ(direct.twoTone, scaled.twoTone);
        EXPECT_EQ(direct.threeTone, scaled.threeTone);
    }
}

TEST(PictureConversion, NearestSourceIsThePixelTheToolkitShows) {
    for (const auto& [from, to] :
         {std::pair{500, 800}, {4000, 3999}, {7, 1000}, {1000, 7}, {3000, 4000}, {61, 61}}) {
        // One row whose pixels are numbered.
        wxImage line(from, 1, false);
        // The number is split over red (low byte) and green (high byte) because it can exceed 255:
        // 3999 becomes red 159, green 15.
        for (int x = 0; x < from; ++x)
            line.SetRGB(x, 0, static_cast<unsigned char>(x & 255),
                        static_cast<unsigned char>(x >> 8), 0);
        const wxImage scaled = line.ResampleNearest(to, 1);
        for (int at = 0; at < to; ++at) {
            const int shown = scaled.GetRed(at, 0) + 256 * scaled.GetGreen(at, 0);
            ASSERT_EQ(nearestSource(at, from, to), shown) << from << " -> " << to << " at " << at;
        }
    }
}

} // namespace vek2
