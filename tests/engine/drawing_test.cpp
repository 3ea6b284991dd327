#include "engine/drawing/image_cache.h"
#include "rig/device/fake_device.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>

namespace kelvaro {
namespace {

constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb green = 0xFF00FF00;
constexpr QRgb blue = 0xFF0000FF;
constexpr Rect screen{0, 0, 100, 100};

QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

/// Red borders of 10 pixels around a blue middle of 10.
QImage framed()
{
    QImage image = filled(30, 30, red);
    QPainter(&image).fillRect(10, 10, 10, 10, blue);
    return image;
}

std::string png(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data().toStdString();
}

QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 100)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

class Drawing : public testing::Test {
protected:
    Drawing() { graphics.setPixelsPerUnit(1); }

    PicturePtr pictureOf(const std::string& bytes)
    {
        device.files.write(file, bytes);
        return graphics.picture(file);
    }

    DrawItem nineSlice(const Rect& area)
    {
        constexpr double third = 1.0 / 3;
        return {draw::Image{
                    pictureOf(png(framed())), wholePicture, {third, third, third, third}, {10, 10, 10, 10}},
                area};
    }

    DrawItem text(const std::string& words, const TextStyle& style)
    {
        const Size size = graphics.measure(words, style);
        return {draw::Text{words, style}, {0, 0, size.w, size.h}};
    }

    QImage render(const DisplayList& list) { return graphics.render(list, screen); }

    rig::Timeline timeline;
    rig::FakeDevice device{timeline};
    QtGraphics& graphics = device.graphics;
    const File file{Folder::Caches, "picture"};
};

TEST_F(Drawing, APictureFollowsItsFileAndOutlivesIt)
{
    const PicturePtr first = pictureOf(png(filled(8, 4, red)));
    EXPECT_EQ(first->size(), (Size{8, 4}));
    EXPECT_EQ(graphics.picture(file), first);

    const PicturePtr second = pictureOf(png(filled(8, 4, green)));
    device.files.remove(file);
    EXPECT_EQ(graphics.picture(file), nullptr);
    EXPECT_EQ(render({{draw::Image{first}, screen}}).pixel(50, 50), red);
    EXPECT_EQ(render({{draw::Image{second}, screen}}).pixel(50, 50), green);
}

TEST_F(Drawing, BadFilesAreRefusedOrDrawNothing)
{
    EXPECT_EQ(pictureOf(""), nullptr);
    EXPECT_EQ(pictureOf("<html>Not found</html>"), nullptr);
    QImage vast(5000, 5000, QImage::Format_Mono);
    vast.fill(0);
    EXPECT_EQ(pictureOf(png(vast)), nullptr);

    const std::string whole = png(framed());
    const PicturePtr cutShort = pictureOf(whole.substr(0, whole.find("IDAT") + 8));
    ASSERT_NE(cutShort, nullptr);
    const DrawItem image{draw::Image{.picture = cutShort, .tint = Color::grey(0.5)}, screen};
    EXPECT_EQ(render({{draw::Rectangle{}, screen}, image}).pixel(50, 50), white);
}

TEST_F(Drawing, ADenserVariantIsDrawnAtThePlainFilesSize)
{
    graphics.useImageVariants({{"@missing", 1.2}, {"@2x", 1.2}});
    const PicturePtr logo = graphics.picture("images/logo.png");
    const Rect area{0, 0, logo->size().w, logo->size().h};
    for (const auto& [scale, name] : {std::pair(1, "images/logo.png"), std::pair(2, "images/logo@2x.png")}) {
        graphics.setPixelsPerUnit(scale);
        const QImage source = QImage::fromData(QByteArray::fromStdString(*device.files.read(name)));
        QImage expected(source.size(), QImage::Format_RGB32);
        expected.fill(black);
        QPainter(&expected).drawImage(0, 0, source.convertedTo(QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(graphics.render({{draw::Image{logo}, area}}, area), expected) << name;
    }
}

TEST_F(Drawing, PicturesAreCutTintedMirroredAndShrunkSmoothly)
{
    QImage halves = filled(20, 10, white);
    QPainter(&halves).fillRect(10, 0, 10, 10, blue);
    const PicturePtr sheet = pictureOf(png(halves));
    EXPECT_EQ(render({{draw::Image{sheet, {0.5, 0, 1, 1}}, screen}}).pixel(0, 50), blue);
    EXPECT_EQ(render({{draw::Image{.picture = sheet, .tint = {0, 1, 0}}, screen}}).pixel(10, 50), green);
    EXPECT_EQ(render({{draw::Image{sheet}, screen, {.a = -1, .dx = 100}}}).pixel(10, 50), blue);

    QImage stripes = filled(400, 400, black);
    for (int x = 0; x < 400; x += 4)
        QPainter(&stripes).fillRect(x, 0, 1, 400, white);
    EXPECT_NEAR(qGray(render({{draw::Image{pictureOf(png(stripes))}, screen}}).pixel(50, 50)), 64, 3);
}

TEST_F(Drawing, ANineSliceKeepsItsBordersUntilTheyNoLongerFit)
{
    const QImage large = render({nineSlice(screen)});
    EXPECT_EQ(large.pixel(9, 50), red);
    EXPECT_EQ(large.pixel(10, 10), blue);
    EXPECT_EQ(large.pixel(89, 89), blue);
    EXPECT_EQ(large.pixel(50, 90), red);

    const QImage narrow = render({nineSlice({0, 0, 7, 100})});
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(narrow.pixel(x, 50), x < 7 ? red : black) << x;
}

TEST_F(Drawing, NeighboursMeetWithoutSeamOrOverlapAtAnyDensity)
{
    const PicturePtr tile = pictureOf(png(filled(5, 5, white)));
    DisplayList row;
    for (int i = 0; i < 10; ++i) {
        const DrawItem::Shape shape = i % 3 == 0 ? DrawItem::Shape(draw::Rectangle{}) : draw::Image{tile};
        row.push_back({shape, {0, 0, 10.3, 100}, {.dx = i * 10.3 - 0.4}, 0.5});
    }
    for (const double density : {1.0, 1.37, 2.5}) {
        graphics.setPixelsPerUnit(density);
        const QImage image = render(row);
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NEAR(qGray(image.pixel(x, 5)), 128, 2) << x << " at " << density;
    }
}

TEST_F(Drawing, APolygonsPictureDoesNotRepeatPastItsEdges)
{
    // A quarter of a ring, as a gauge draws it: opaque only along its left edge.
    QImage edge(30, 30, QImage::Format_ARGB32);
    edge.fill(Qt::transparent);
    QPainter(&edge).fillRect(0, 0, 3, 30, white);
    const PicturePtr texture = pictureOf(png(edge));
    for (const double density : {1.0, 1.37, 2.5}) {
        graphics.setPixelsPerUnit(density);
        const Rect box{10.3, 10.3, 40.6, 40.6};
        const QImage image =
            render({{draw::Polygon{{{0, 0}, {30.3, 0}, {30.3, 30.3}, {0, 30.3}}, {}, texture},
                     {0, 0, box.width(), box.height()},
                     {.dx = box.left, .dy = box.top}}});
        const int left = static_cast<int>(box.left * density);
        const int right = static_cast<int>(box.right * density);
        const int middle = static_cast<int>(box.centre().y * density);
        EXPECT_GT(qGray(image.pixel(left + 1, middle)), 200) << density;
        for (const int x : {right - 1, right})
            EXPECT_LT(qGray(image.pixel(x, middle)), 20) << x << " at " << density;
    }
}

TEST_F(Drawing, MasksNestAndFollowTheirContents)
{
    const auto masked = [&](Color fill) {
        return render({{draw::BeginMask{}, {0, 0, 60, 100}},
                       {draw::BeginMask{graphics.picture("images/avatar/mask_circle.png")}, screen},
                       {draw::Rectangle{fill}, screen},
                       {draw::End{}},
                       {draw::End{}},
                       {draw::Rectangle{}, {90, 90, 100, 100}}});
    };
    const QImage image = masked({1, 0, 0});
    EXPECT_EQ(image.pixel(50, 50), red);
    EXPECT_EQ(image.pixel(5, 5), black);
    EXPECT_EQ(image.pixel(70, 50), black);
    EXPECT_EQ(image.pixel(95, 95), white);
    EXPECT_EQ(masked({0, 0, 1}).pixel(50, 50), blue);
}

TEST_F(Drawing, TextMeasuresTheSameAtEveryDensityAndWraps)
{
    const Size plain = graphics.measure("Kelvaro", {.size = 10});
    EXPECT_DOUBLE_EQ(plain.h, 12);
    graphics.setPixelsPerUnit(2.7);
    EXPECT_NEAR(graphics.measure("Kelvaro", {.size = 10.5}).w, plain.w * 1.05, 1e-9);
    EXPECT_EQ(graphics.measure("Kelvaro\nK", {.size = 10}), (Size{plain.w, 24}));
    EXPECT_EQ(graphics.measure("Kelvaro Kelvaro Kelvaro", {.size = 10, .wrap = 50}), (Size{50, 36}));
    EXPECT_GT(graphics.measure("Kelvaro", {.size = 10, .wrap = plain.w / 2}).h, 12);
    EXPECT_GT(graphics.measure("<b>Kelvaro</b>", {.size = 10}).w, plain.w * 1.5);
}

TEST_F(Drawing, ALineEndsAfterAHyphenButNotAfterASingleLetter)
{
    const auto firstLineEnd = [&](const std::string& prefix) {
        const TextStyle style{.size = 10,
                              .wrap = graphics.measure("Kelvaro " + prefix + "-", {.size = 10}).w + 1,
                              .align = TextAlign::Left};
        const QImage image = render({text("Kelvaro " + prefix + "-mail", style)});
        return inkOf(image.copy(0, 0, image.width(), 12)).right();
    };
    const double word = graphics.measure("Kelvaro", {.size = 10}).w;
    EXPECT_LT(firstLineEnd("e"), word + 1);
    EXPECT_GT(firstLineEnd("ee"), word + 5);
}

TEST_F(Drawing, CapitalsAreCentredInTheirLineAndAligned)
{
    const auto ink = [&](TextAlign align) {
        return inkOf(render({text("HH", {.size = 40, .wrap = 100, .align = align})}));
    };
    const QRect centred = ink(TextAlign::Centre);
    EXPECT_NEAR(centred.top(), 47 - centred.bottom(), 1);
    EXPECT_NEAR(centred.left(), 99 - centred.right(), 1);
    EXPECT_LT(ink(TextAlign::Left).left(), 5);
    EXPECT_GT(ink(TextAlign::Right).right(), 94);

    // The box of a missing character would be taller than wide.
    const QRect infinity = inkOf(render({text("∞", {.size = 40})}));
    EXPECT_GT(infinity.width(), infinity.height() * 1.3);
}

TEST_F(Drawing, DamageIsSmallAndHoldsEveryChangedPixel)
{
    graphics.setPixelsPerUnit(1.6);
    const Rect box{0, 0, 30, 24};
    DisplayList list{{draw::Rectangle{Color::grey(0.2)}, screen},
                     nineSlice(box),
                     text("Ågj", {.size = 18, .embossed = true}),
                     {draw::BeginMask{.radius = 9}, {0, 0, 60, 60}},
                     {draw::Rectangle{{0, 1, 0}, 4, {}, 3}, box},
                     {draw::End{}},
                     {draw::Polygon{{{0, 0}, {30, 0}, {9, 24}}, {}, pictureOf(png(framed()))}, box}};
    EXPECT_TRUE(graphics.damage(list, list).isEmpty());
    DisplayList inserted = list;
    inserted.insert(inserted.begin() + 1, {draw::Rectangle{}, {80, 80, 90, 90}});
    EXPECT_TRUE(QRect(120, 120, 32, 32).contains(graphics.damage(list, inserted).boundingRect()));

    std::mt19937 random(7);
    const auto upTo = [&](double most) { return most * static_cast<double>(random() % 1000) / 1000; };
    for (int step = 0; step < 200; ++step) {
        const DisplayList before = list;
        const std::size_t index = 1 + random() % (list.size() - 2);
        const auto isEnd = [&](std::size_t i) { return std::holds_alternative<draw::End>(list[i].shape); };
        if (step % 4 == 0 &&
            !(std::holds_alternative<draw::BeginMask>(list[index].shape) && isEnd(index + 1)))
            std::swap(list[index], list[index + 1]);
        else
            list[index].transform = Transform::of({upTo(70), upTo(70)}, step % 3 == 0 ? upTo(360) : 0, 1, 1);

        QImage patched = render(before);
        const QImage expected = render(list);
        for (const QRect& piece : graphics.damage(before, list))
            QPainter(&patched).drawImage(piece, expected, piece);
        ASSERT_EQ(patched, expected) << "step " << step;
    }
}

TEST_F(Drawing, ACaptureIsAJpegOfThatAreaAtTheScreensDensity)
{
    graphics.setPixelsPerUnit(2);
    ASSERT_TRUE(graphics.saveJpeg({{draw::Rectangle{}, {50, 50, 100, 100}}}, {40, 60, 100, 80}, file));
    const QImage saved = QImage::fromData(QByteArray::fromStdString(*device.files.read(file)), "jpeg");
    EXPECT_EQ(inkOf(saved), QRect(20, 0, 100, 40));
    EXPECT_EQ(graphics.picture(file)->size(), (Size{120, 40}));

    device.files.readOnly = true;
    EXPECT_FALSE(graphics.saveJpeg({}, screen, file));
}

TEST_F(Drawing, PicturesReadiedAheadAreThoseThatDrawingWants)
{
    graphics.setPixelsPerUnit(1.5);
    const DrawItem tinted{draw::Image{.picture = pictureOf(png(framed())), .tint = {0, 1, 0}},
                          {3.3, 7.1, 43.3, 47.1}};
    const DrawItem plain{draw::Image{.picture = graphics.picture("images/avatar/mask_circle.png")},
                         {20, 20, 60, 60},
                         Transform::of({0.5, 0.25}, 0, 1, 1)};
    const DisplayList list{{draw::BeginMask{.radius = 4}, {0, 0, 80, 80}},
                           tinted,
                           nineSlice({10, 50, 70, 90}),
                           {draw::End{}},
                           plain};

    EXPECT_TRUE(graphics.prepare(std::span(list).first(2)));
    EXPECT_FALSE(graphics.prepare(std::span(list).first(2)));
    graphics.render(list, {12.7, 3.9, 70, 80});
    EXPECT_FALSE(graphics.prepare(list));
}

TEST(ImageCache, WhatWasMadeAheadAndUsedOnceNeverPushesOutWhatWasWantedAgain)
{
    const QImage picture = filled(10, 10, red);
    drawing::ImageCache cache(4 * (picture.sizeInBytes() + 512));
    int made = 0;
    const auto get = [&](const std::string& name) {
        return cache.get(drawing::CacheKey(name), [&] {
            ++made;
            return picture;
        });
    };

    get("kept");
    get("kept");
    for (const std::string name : {"a", "b", "c", "d"}) {
        EXPECT_TRUE(cache.ahead([&] { get(name); }));
        EXPECT_FALSE(cache.ahead([&] { get(name); }));
        get(name);
    }
    made = 0;
    get("kept");
    get("d");
    EXPECT_EQ(made, 0);
    get("a");
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace kelvaro
