/*
 * Checks what is drawn, in which order and at which pixels. Tests add views and widgets to the
 * fixture's world, then look at one of three stages: the list of visible views, the quads that
 * painting makes from it, or the finished picture. Pixel checks need TakePicture first, since
 * Pixel reads the last picture taken. The expected positions follow from a screen of 720 by 1280
 * with its middle at (360, 640) and, for world pieces, 100 pixels to a unit.
 */
#include "core/kit.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/painter.h"
#include "engine/draw/sprite_view.h"
#include "engine/draw/visible.h"
#include "engine/widgets/image.h"
#include "support/world_fixture.h"

namespace sugarvane {
namespace {

// Colours have alpha in the top byte, then red, green and blue. This opaque black is what a
// picture shows where nothing was drawn.
constexpr std::uint32_t kNothing = 0xff000000;
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

/// One world unit square: red, with a blue band of 10 along its top and its left.
Sprite Tile() {
    Bitmap bitmap = BlankBitmap({100, 100});
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        // Pixels lie row by row, 100 to a row: the first 1000 are the top ten rows, and a
        // remainder below 10 marks the left ten columns.
        bitmap.pixels[i] = i < 1000 || i % 100 < 10 ? kBlue : kRed;
    }
    return std::make_shared<Picture>(bitmap);
}

/// The camera shows 100 pixels to a unit, around the screen's middle at (360, 640).
class DrawingTest : public WorldTest {
protected:
    // The size is half the height shown: 1280 pixels over 12.8 units make 100 to a unit. The
    // camera member below is already set up when this body runs, as initializers come first.
    DrawingTest() { camera.orthographicSize = 6.4f; }

    Object& AddCanvas() { return Add("Canvas").Add<Canvas>().object(); }

    /// Looks at the picture that was taken last.
    std::uint32_t Pixel(int x, int y) const {
        return picture.pixels[std::size_t(y * picture.width + x)];
    }
    void TakePicture() { picture = game.TakePicture(); }

    // Puts the names of the visible views into the event log and returns them as one text, which
    // empties the log again.
    std::string BackToFront() {
        for (const VisibleView& seen : ListVisible(world)) {
            events.push_back(seen.view->object().name);
        }
        return Happened();
    }

    Camera& camera = Add("Camera").Add<Camera>();
    Bitmap picture;
};

TEST_F(DrawingTest, OrderIsByCameraThenLayerThenOrderThenDepthThenTree) {
    Camera& front = Add("FrontCamera").Add<Camera>();
    front.order = 1;
    // The main camera sees only the lowest render layer, so the piece on layer 5 is left to the
    // front camera and disappears when that one is switched off.
    camera.renderLayers = 1;

    Object& overlay = AddCanvas();
    // The low sorting layer counts only within the canvas, which as a whole lies over the world's
    // pieces.
    overlay.AddChild("widget").Add<Image>().sortingLayer = -5;
    Add("frontCamera").Add<SpriteView>().object().renderLayer = 5;
    // From here the pieces are added nearly in reverse, so the expected order cannot come from the
    // order of adding. Only "first" and "second" tie in all else and fall back on the tree.
    Add("layer").Add<SpriteView>().sortingLayer = 1;
    Add("order").Add<SpriteView>().sortingOrder = 1;
    Add("near").Add<SpriteView>().object().depth = -12;
    Add("first").Add<SpriteView>();
    Add("second").Add<SpriteView>();
    EXPECT_EQ(BackToFront(), "first second near order layer frontCamera Canvas widget");

    overlay.Get<Canvas>()->display = 5;
    front.SetEnabled(false);
    EXPECT_EQ(BackToFront(), "first second near order layer");
}

TEST_F(DrawingTest, PiecesOfOneOrderAreDrawnAPictureAtATimeButWidgetsKeepTheTreesOrder) {
    // Both tiles look alike but are separate pictures, so the quads can be told apart by pointer.
    const Sprite red = Tile();
    const Sprite blue = Tile();
    // Pieces of one draw order, pictures taking turns.
    for (int piece = 0; piece < 4; ++piece) {
        Add("Piece").Add<SpriteView>(piece % 2 ? blue : red).object().At({float(piece) - 2, 0});
    }
    // Widgets on a canvas in the same turns: a panel, its label, a panel, its label.
    Object& canvas = AddCanvas();
    for (int widget = 0; widget < 4; ++widget) {
        canvas.AddChild("Widget").Add<Image>(widget % 2 ? blue : red).object().Sized(Vec2{50});
    }
    DrawList list;
    Paint(world, list);
    std::string pictures;
    // Eight quads are expected: the four pieces grouped by picture, then the widgets still taking
    // turns. Grouping the widgets would draw a panel over the label of another.
    for (const Quad& quad : list.quads) pictures += quad.picture == red.get() ? "r" : "b";
    // Which picture goes first among the pieces is left open.
    EXPECT_THAT(pictures, testing::AnyOf("rrbbrbrb", "bbrrrbrb"));
}

TEST_F(DrawingTest, AWidgetsWorldPositionIsWhereItsCameraShowsIt) {
    world.SetScreenSize({1080, 2160});
    camera.object().position = {3, 600};
    camera.pixelRect = Rect{{0, 92}, {1080, 2160}};
    Canvas& canvas = *AddCanvas().Get<Canvas>();
    canvas.camera = camera;
    // At 0 the canvas scales by width alone: 1080 over 720 is 1.5. The slot's centre then lies at
    // 100 * 1.5 = 150 across and, below the camera's top edge at 92, at 92 + 50 * 1.5 = 167 down.
    canvas.matchWidthOrHeight = 0;
    Object& slot = canvas.object().AddChild("slot").At(Spot::kTopLeft, {100, -50}).Sized({20, 20});
    slot.Add<Image>();
    Play();

    EXPECT_THAT(ListVisible(world).back().placement.ScreenRect().Center(), IsAt(150, 167));
    // The camera stands far from the origin, so this holds only if the widget's world position
    // follows the camera that its canvas uses.
    EXPECT_THAT(camera.ScreenToWorld({150, 167}) - slot.WorldPosition(), IsAt(0, 0));
}

TEST_F(DrawingTest, MasksShowAPieceOnlyOverTheirCellsWithoutSeamsOrDoubling) {
    // Cells of 96.3 pixels, in an L whose edges fall between pixels; one is there twice.
    for (const Vec2 cell : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, 0}}) {
        Add("Mask").At(cell * 0.963f).Sized(Vec2{0.963f}).Add<SpriteMask>();
    }
    Object& piece = Add("piece").At({0.5f, 0.5f});
    piece.rotation = 10;
    piece.opacity = 0.5f;
    piece.Add<SpriteView>(Tile()).masked = true;
    TakePicture();

    const std::uint32_t halfRed = Pixel(390, 610);
    // Half of 255 over black is about 128. The pixel lies in the cell that has two masks, so
    // drawing the piece once per mask would give more.
    EXPECT_NEAR(halfRed >> 16 & 0xff, 128, 1);
    // The cells meet at x = 408.15 and y = 591.85. These two walks cross both edges, where a gap
    // or an overlap would show as another shade.
    for (int along = -15; along < 15; ++along) {
        EXPECT_EQ(Pixel(408 + along, 605), halfRed);
        EXPECT_EQ(Pixel(395, 592 + along), halfRed);
    }
    // The piece reaches this spot, but it lies in the corner that the L leaves open.
    EXPECT_EQ(Pixel(420, 580), kNothing);
}

TEST_F(DrawingTest, ASlicedImageKeepsItsEdgesAndAFilledOneIsCut) {
    Image& image = AddCanvas().AddChild("bar").Sized({600, 400}).Add<Image>(Tile());
    // The bar spans x from 60 to 660 and y from 440 to 840. With a border its edges are not
    // stretched, so the blue bands stay 10 pixels wide and end at 70 and 450. Stretched whole, the
    // left band would be 60 wide.
    image.border = {20, 20};
    // A quarter of 600 is 150, so the picture ends at x = 210. It is cut there and not squeezed,
    // which is why the left band keeps its width.
    image.SetFillAmount(0.25f);
    TakePicture();
    EXPECT_EQ(Pixel(68, 640), kBlue);
    EXPECT_EQ(Pixel(72, 640), kRed);
    EXPECT_EQ(Pixel(150, 448), kBlue);
    EXPECT_EQ(Pixel(150, 452), kRed);
    EXPECT_EQ(Pixel(209, 640), kRed);
    EXPECT_EQ(Pixel(210, 640), kNothing);
}

TEST_F(DrawingTest, WhatIsClippedOrOffScreenMakesNoQuads) {
    Object& window = AddCanvas().AddChild("window").Sized({200, 200});
    window.clipsChildren = true;
    // The window reaches 100 up from its middle. The second button spans 60 to 140 and is partly
    // seen; the third starts at 160, outside even with its margin of 10. So two quads remain out
    // of 500.
    for (int i = 0; i < 500; ++i) {
        Object& button = window.AddChild("button").At({0, 100 * i}).Sized({80, 80});
        button.cullMargin = 10;
        button.Add<Image>(Tile());
    }
    Add("far").At({50, 0}).Add<SpriteView>(Tile());

    DrawList list;
    Paint(world, list);
    EXPECT_EQ(list.quads.size(), 2u);
    // The piece far off the screen is still listed as visible; it is dropped only when the quads
    // are made.
    EXPECT_EQ(BackToFront(), "far Canvas button button");
    TakePicture();
    // The second button covers rows 500 to 580, but the window's upper edge cuts it at 540.
    EXPECT_EQ(Pixel(360, 540), kRed);
    EXPECT_EQ(Pixel(360, 539), kNothing);
}

TEST_F(DrawingTest, EveryTextIsDrawnAndStaysInItsBox) {
    const std::string longText(40, 'W');
    // The last text is given its length of 6, as it would otherwise end at the zero byte in its
    // middle. Broken UTF-8 and control characters must still be drawn without leaving the box.
    const std::string texts[]{"12,480",
                              "طابق ثلاث قطع",
                              "จับคู่คุกกี้สีเดียวกันสามชิ้น",
                              "同じ色のクッキーを3つそろえよう",
                              longText,
                              longText + " " + longText + " " + longText + " " + longText,
                              "one\ntwo\nthree\nfour\nfive\nsix\nseven",
                              std::string("<b>\xff\0\x01", 6)};
    Text& label = Kit::AddLabel(AddCanvas(), "label", {}, {240, 80}, "", Kit::Iced(40));
    const Rect allowed = Rect::Around({360, 640}, {240, 80}).Grown(8);
    for (const std::string& text : texts) {
        for (const bool wrap : {false, true}) {
            label.text = text;
            label.style.wrap = wrap;
            DrawList list;
            Paint(world, list);
            EXPECT_GE(list.quads.size(), 9u) << text;
            const auto isInside = [&](const Quad& quad) {
                // A quad is a placed unit square, so its bounds are the space it takes on the
                // screen. The allowed box has 8 pixels of leeway on each side.
                return allowed.Contains(quad.place.Bounds(kUnitRect));
            };
            EXPECT_TRUE(std::ranges::all_of(list.quads, isInside))
                << text << (wrap ? ", wrapped" : "");
        }
    }
}

TEST_F(DrawingTest, ACounterReusesItsGlyphs) {
    const auto glyphs = [this](const char* text) {
        return world.typesetter().Set({.text = text, .font = "Dosis", .size = 30}).glyphs;
    };
    const std::vector<Glyph> before = glyphs("12");
    const std::vector<Glyph> after = glyphs("21");
    // The digit 1 comes first in one text and second in the other, and must use the same picture
    // both times. The line after it rules out that all digits share one.
    EXPECT_EQ(before.at(0).fill, after.at(1).fill);
    EXPECT_NE(before.at(0).fill, after.at(0).fill);
}

TEST_F(DrawingTest, DownloadedBytesBecomeAPictureOnlyWhenTheyAreASensibleOne) {
    using namespace std::string_literals;
    const std::string png = game.TakePng();
    // Holds headers but no image data. It is still accepted with its size, so FromEncoded cannot
    // have decoded the whole picture.
    const std::string jpeg = "\xff\xd8\xff\xe0\0\4..\xff\xc0\0\x11\x08\0\x20\0\x40\xff\xd9"s;
    const std::string decoy = std::string(jpeg).replace(3, 1, "\xd0");
    EXPECT_THAT(Picture::FromEncoded("png", png)->size(), IsAt(720, 1280));
    EXPECT_THAT(Picture::FromEncoded("jpeg", jpeg)->size(), IsAt(64, 32));
    // A PNG states its width from byte 16 on, so the last case claims more than two billion pixels
    // across and must be refused before memory is set aside for them.
    for (const std::string& bad : {""s, "<html>"s, png.substr(0, 60), decoy, jpeg.substr(0, 14),
                                   std::string(png).replace(16, 2, "\x7f\x7f")}) {
        EXPECT_EQ(Picture::FromEncoded("bad", bad), nullptr);
    }

    const Sprite tile = Tile();
    Add("piece").Add<SpriteView>(tile);
    camera.background = Color::Hex(0x0000ff);
    TakePicture();
    EXPECT_EQ(Pixel(360, 640), kRed);
    EXPECT_TRUE(tile->Replace(png));
    // New content keeps the tile's old size, so a download cannot change the layout.
    EXPECT_THAT(tile->size(), IsAt(100, 100));
    TakePicture();
    // The PNG was taken while the world was still empty, so it is all black, and it now hides the
    // blue background.
    EXPECT_EQ(Pixel(360, 640), kNothing);
    EXPECT_TRUE(tile->Replace(png.substr(0, 60) + "IEND")) << "only decoding can find this fault";
    TakePicture();
    // Replace has accepted the broken file, and decoding fails only when it is to be drawn. The
    // piece then shows nothing and the background comes through.
    EXPECT_EQ(Pixel(360, 640), kBlue);
}

}  // namespace
}  // namespace sugarvane
