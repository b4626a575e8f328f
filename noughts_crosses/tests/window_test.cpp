// The game's window driven with real clicks and keys on a virtual display.
// Each test runs in a working folder of its own holding a copy of img/, where
// it may remove pictures or replace them with plain colours that are easy to
// tell apart.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Unit1.h"
#include "bitmap.h"
#include "gra.h"
#include "plain_bitmap.h"
#include "start_values.h"
#include "vcl_dialogs.h"
#include "window_driver.h"
#include "working_folder.h"

namespace fs = std::filesystem;

namespace {

// Colours of the plain pictures the tests write (0xRRGGBB).
constexpr unsigned long Empty = 0xF0E0C0, Nought = 0x2040F0, Cross = 0xE02020, Green = 0x20C040;

// The board as a text of nine states, '0' for the code 0, and who moves next.
std::string Board()
{
    std::string board;
    for (int k = 1; k <= 9; ++k)
        board += stan_pola(k) ? stan_pola(k) : '0';
    return board + " " + (gracz ? gracz : '0');
}

// Every box the game opens in a test is recorded here and closed with OK;
// whileOpen, when set, runs first, while the box is still open.
std::vector<SeenBox> boxes;
std::function<void(TMessageBoxWindow&)> whileOpen;

void RecordEveryBox()
{
    WhenBoxOpens([](TMessageBoxWindow& box) {
        boxes.push_back({true, box.Text(), box.Caption(), box.StopIcon()});
        if (whileOpen)
            whileOpen(box);
        PressOk(box);
        RecordEveryBox();  // only now: the box just closed would count again
    });
}

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        WartosciStartowe();
        boxes.clear();
        whileOpen = nullptr;
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }

    // The pictures as plain colours, so that every pixel tells which one it is.
    static void PlainPictures()
    {
        fs::create_directories("img");
        WritePlainBitmap("img/nic.bmp", 100, 100, Empty);
        WritePlainBitmap("img/o.bmp", 100, 100, Nought);
        WritePlainBitmap("img/x.bmp", 100, 100, Cross);
        WritePlainBitmap("img/osmall.bmp", 30, 30, Nought);
        WritePlainBitmap("img/xsmall.bmp", 30, 30, Cross);
    }

    // Start-up as the program does it; the boxes it opens are recorded.
    void Start()
    {
        RecordEveryBox();
        Application->CreateForm(&Form1);
        startBoxes_ = boxes.size();
        Form1->Show();
        ASSERT_TRUE(WaitMapped(Form1->Window()));
    }

    static Fl_Window* Window() { return Form1->Window(); }
    static void Play(std::initializer_list<int> cells)
    {
        for (int k : cells)
            ClickWidget(komorka(k)->Widget());
    }
    static unsigned long CentreOf(TImage* image)
    {
        Fl_Widget* w = image->Widget();
        return PixelAt(Window(), w->x() + w->w() / 2, w->y() + w->h() / 2);
    }

    WorkingFolder folder_{"noughts_crosses", IMG_DIR};
    size_t startBoxes_ = 0;  // boxes shown before the window opened
};

TEST_F(GameWindow, LaidOutAsDesignedAndKeepsItsLayoutWhenResized)
{
    Start();
    Fl_Window* w = Window();
    EXPECT_STREQ(w->label(), "Tic Tac Toe v1.0");
    EXPECT_EQ(std::vector<int>({w->x(), w->y(), w->w(), w->h()}), std::vector<int>({971, 249, 600, 346}))
        << "at the designed corner, the outer 616 by 385 less the frame";

    TForm1& f = *Form1;
    const std::vector<DesignedControl> controls = {
        {f.pole1, 24, 24, 100, 100},   {f.pole2, 120, 24, 100, 100},
        {f.pole3, 216, 24, 100, 100},  {f.pole4, 24, 120, 100, 100},
        {f.pole5, 120, 120, 100, 100}, {f.pole6, 216, 120, 100, 100},
        {f.pole7, 24, 216, 100, 100},  {f.pole8, 120, 216, 100, 100},
        {f.pole9, 216, 216, 100, 100}, {f.Label1, 336, 56, 182, 37, "Tura gracza:"},
        {f.tura, 528, 64, 30, 30},     {f.Button1, 344, 160, 177, 73, "Od nowa"},
    };
    EXPECT_EQ(LayoutDifferences(controls), "");
    // Creation order is stacking order; Button1 is the only one with a tab order.
    ASSERT_EQ(w->children(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->child(i), controls[i].control->Widget()) << controls[i].control->Name;
    EXPECT_EQ(f.Button1->Widget()->labelsize(), 32);
    // "Tura gracza:" in the largest size up to its designed 32 that keeps it
    // within its label, clear of the indicator beside it.
    Fl_Widget* label = f.Label1->Widget();
    const int size = label->labelsize();
    auto textWidth = [label, size](int measured) {
        int textW = 0, textH = 0;
        label->labelsize(measured);
        label->measure_label(textW, textH);
        label->labelsize(size);
        return textW;
    };
    EXPECT_LE(size, 32);
    EXPECT_GE(size, 24);
    EXPECT_LE(textWidth(size), label->w()) << "size " << size;
    if (size < 32) {
        EXPECT_GT(textWidth(size + 1), label->w()) << "size " << size + 1 << " fits as well";
    }
    std::vector<long> icon = WindowIcon(w);
    ASSERT_EQ(icon.size(), 2u + 32 * 32);
    EXPECT_EQ(std::vector<long>(icon.begin(), icon.begin() + 2), std::vector<long>({32, 32}));

    // Button1 has the focus at start; Tab goes on to the cells in their
    // order (the keyboard's play is one of the window cases).
    EXPECT_EQ(Fl::focus(), Form1->Button1->Widget());
    Keys(w, "Tab Tab Tab");
    EXPECT_EQ(Fl::focus(), Form1->pole3->Widget());

    // The window can be resized; the controls stay where they are.
    Xdo("windowsize --sync " + XidOf(w) + " 700 420");
    ASSERT_TRUE(PumpUntil([w] { return w->w() == 700 && w->h() == 420; }));
    EXPECT_EQ(LayoutDifferences(controls), "") << "after resizing";
}

TEST_F(GameWindow, FreshStartShowsTheKeptPicturesAndAMoveShowsTheNext)
{
    Start();
    EXPECT_EQ(startBoxes_, 0u);
    EXPECT_EQ(Board(), "nnnnnnnnn o");
    // The real pictures, compared pixel for pixel where they show.
    const Bitmap nic = LoadBitmapFile("img/nic.bmp"), o = LoadBitmapFile("img/o.bmp"),
                 osmall = LoadBitmapFile("img/osmall.bmp"), xsmall = LoadBitmapFile("img/xsmall.bmp");
    auto shows = [](TImage* image, const Bitmap& b, int x, int y) {
        const unsigned char* p = &b.rgb[static_cast<size_t>((y * b.width + x) * 3)];
        unsigned long expected = (p[0] << 16) | (p[1] << 8) | p[2];
        return PixelAt(Window(), image->Widget()->x() + x, image->Widget()->y() + y) == expected;
    };
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(shows(komorka(k), nic, 2, 50) && shows(komorka(k), nic, 50, 50)) << k;
    EXPECT_TRUE(shows(Form1->tura, osmall, 15, 3));

    Play({5});
    EXPECT_EQ(Board(), "nnnnonnnn x");
    for (int y = 0; y < 96; y += 5)
        for (int x = 0; x < 96; x += 5)
            ASSERT_TRUE(shows(Form1->pole5, o, x, y)) << x << "," << y;
    for (int y = 0; y < 30; y += 3)
        for (int x = 0; x < 30; x += 3)
            ASSERT_TRUE(shows(Form1->tura, xsmall, x, y)) << x << "," << y;
    Play({5});
    EXPECT_EQ(Board(), "nnnnonnnn x") << "a taken cell takes no more clicks";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameWindow, TheHigherCellLiesOnTopAndAClickMovesDownOnceItIsTaken)
{
    PlainPictures();
    Start();
    // The strip shared by cells 1 and 2: cell 2 while it is free, then cell 1,
    // whose redraw leaves cell 2 on top; then nothing.
    const int stripX = 121, stripY = 74;
    ClickAt(Window(), stripX, stripY);
    EXPECT_EQ(Board(), "nonnnnnnn x");
    EXPECT_EQ(PixelAt(Window(), stripX, stripY), Nought);
    ClickAt(Window(), stripX, stripY);
    EXPECT_EQ(Board(), "xonnnnnnn o");
    EXPECT_EQ(PixelAt(Window(), stripX, stripY), Nought) << "cell 2 stays on top";
    EXPECT_EQ(PixelAt(Window(), stripX - 4, stripY), Cross);
    ClickAt(Window(), stripX, stripY);
    EXPECT_EQ(Board(), "xonnnnnnn o");

    // Where cells 1, 2, 4 and 5 meet: cell 5, then cell 4, then nothing.
    const int corner = 121;
    ClickAt(Window(), corner, corner);
    EXPECT_EQ(Board(), "xonnonnnn x");
    ClickAt(Window(), corner, corner);
    EXPECT_EQ(Board(), "xonxonnnn o");
    ClickAt(Window(), corner, corner);
    EXPECT_EQ(Board(), "xonxonnnn o");
    EXPECT_EQ(PixelAt(Window(), corner, corner), Nought) << "cell 5 on top";
    EXPECT_EQ(PixelAt(Window(), corner, 170), Nought) << "cell 5 over cell 4";

    Window()->redraw();
    EXPECT_EQ(PixelAt(Window(), stripX, stripY), Nought) << "after a whole redraw too";
    EXPECT_EQ(PixelAt(Window(), corner, 170), Nought);
    EXPECT_TRUE(boxes.empty());
}

// A cell taken or disabled takes no focus by Tab, and one disabled while it is
// free ignores Space and Enter as it ignores a click, even handed the focus.
// A click on a cell leaves the focus where it was.
TEST_F(GameWindow, ADisabledCellIgnoresTheKeysAndTabPassesOverIt)
{
    PlainPictures();
    Start();
    Play({1});
    EXPECT_EQ(Fl::focus(), Form1->Button1->Widget()) << "a click moved the focus";
    Form1->pole2->Enabled = false;
    Keys(Window(), "Tab");
    EXPECT_EQ(Fl::focus(), Form1->pole3->Widget()) << "Tab passes over the taken cell 1 and the disabled cell 2";
    for (const char* key : {"space", "Return", "KP_Enter"}) {
        Fl::focus(Form1->pole2->Widget());
        Keys(Window(), key);
        EXPECT_EQ(Board(), "onnnnnnnn x") << key << " played the disabled cell 2";
    }
    ClickWidget(Form1->pole2->Widget());
    EXPECT_EQ(Board(), "onnnnnnnn x");
}

// A key held down (pressed again and again by the keyboard's repeat, with no
// release between, as X tells a repeat) plays the focused cell once, not the
// next ones the focus goes on to; let go and pressed again, it plays again.
// The keys are handed to the toolkit as X would give them.
TEST_F(GameWindow, AKeyHeldDownPlaysOneCellAndTabFindsTheFocusWhereNoneIs)
{
    PlainPictures();
    Start();
    Keys(Window(), "Tab");
    auto send = [](int event, int key) {
        Fl::e_keysym = key;
        Fl::e_state = 0;
        Fl::handle(event, Window());
    };
    for (int key : {int(' '), int(FL_Enter)}) {
        for (int repeat = 0; repeat < 3; ++repeat)
            send(FL_KEYBOARD, key);
        send(FL_KEYUP, key);
    }
    EXPECT_EQ(Board(), "oxnnnnnnn o") << "one cell for each key held down";
    send(FL_KEYBOARD, ' ');
    EXPECT_EQ(Board(), "oxonnnnnn x") << "a key pressed again once let go";

    // With no control focused (as when a closed box leaves none, with no
    // window manager to give the window the focus back), Tab gives it back.
    Fl::focus(nullptr);
    send(FL_KEYBOARD, FL_Tab);
    EXPECT_EQ(Fl::focus(), Form1->Button1->Widget());
}

// Each cell is named for where it lies and what it shows (the label, which
// it does not draw; the toolkit has no interface for a screen reader).
TEST_F(GameWindow, EachCellIsNamedForItsPlaceAndWhatItShows)
{
    Start();
    Play({5, 3});
    const struct {
        TImage* cell;
        const char* name;
    } cells[] = {
        {Form1->pole1, "Wiersz 1, kolumna 1: puste"},
        {Form1->pole3, "Wiersz 1, kolumna 3: krzy\xC5\xBCyk"},
        {Form1->pole5, "Wiersz 2, kolumna 2: k\xC3\xB3\xC5\x82ko"},
        {Form1->pole7, "Wiersz 3, kolumna 1: puste"},
        {Form1->pole8, "Wiersz 3, kolumna 2: puste"},
    };
    for (const auto& c : cells)
        EXPECT_STREQ(c.cell->Widget()->label(), c.name) << c.cell->Name;
    EXPECT_EQ(Form1->tura->Widget()->label(), nullptr) << "a picture that takes no click is not named";
}

TEST_F(GameWindow, OnlyALeftClickReleasedOverTheSameCellPlaysIt)
{
    PlainPictures();
    Start();
    for (int button : {2, 3}) {
        ClickWidget(komorka(5)->Widget(), button);
        EXPECT_EQ(Board(), "nnnnnnnnn o") << "button " << button;
    }
    // Pressed on cell 5 and released outside it: over cell 6, or beside the board.
    const struct {
        int x, y;
        const char* where;
    } releases[] = {{266, 170, "cell 6"}, {450, 300, "beside the board"}};
    for (const auto& r : releases) {
        PressAndRelease(Window(), 170, 170, r.x, r.y);
        EXPECT_EQ(Board(), "nnnnnnnnn o") << "released over " << r.where;
    }
    EXPECT_EQ(CentreOf(Form1->pole5), Empty);
    PressAndRelease(Window(), 150, 150, 190, 190);
    EXPECT_EQ(Board(), "nnnnonnnn x") << "released inside the cell it was pressed on";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameWindow, TheHandShowsWhereAnEnabledCellLiesUnderThePointer)
{
    PlainPictures();
    Start();
    PointTo(Window(), 580, 320);
    const std::vector<unsigned long> arrow = PointerImage();
    ASSERT_FALSE(arrow.empty());
    PointTo(Window(), 74, 74);
    const std::vector<unsigned long> hand = PointerImage();
    EXPECT_NE(hand, arrow);

    struct {
        int x, y;
        bool hand;
        const char* where;
    } const places[] = {
        {170, 170, true, "a free cell"},
        {74, 74, false, "the cell just taken"},
        {121, 74, true, "the strip over a free cell 2"},
        {118, 74, false, "cell 1 alone"},
        {400, 70, false, "the label"},
        {543, 79, false, "the turn indicator"},
        {432, 196, true, "the button"},
    };
    ClickAt(Window(), 74, 74);  // nought takes cell 1, the pointer stays on it
    EXPECT_EQ(PointerImage(), arrow) << "the arrow comes as soon as the cell is taken";
    for (const auto& p : places) {
        PointTo(Window(), p.x, p.y);
        EXPECT_EQ(PointerImage(), p.hand ? hand : arrow) << p.where;
    }

    ClickWidget(Form1->Button1->Widget());
    PointTo(Window(), 74, 74);
    EXPECT_EQ(PointerImage(), hand) << "after Od nowa every cell has the hand again";
}

TEST_F(GameWindow, OdNowaMidGameClearsTheBoardAndNoughtMovesFirst)
{
    PlainPictures();
    Start();
    Play({1, 5, 9});
    EXPECT_EQ(Board(), "onnnxnnno x");
    ClickWidget(Form1->Button1->Widget());
    EXPECT_EQ(Board(), "nnnnnnnnn o");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(komorka(k)->Enabled) << k;
        EXPECT_EQ(CentreOf(komorka(k)), Empty) << k;
    }
    EXPECT_EQ(CentreOf(Form1->tura), Nought);
    Play({5});
    EXPECT_EQ(Board(), "nnnnonnnn x");
    EXPECT_EQ(CentreOf(Form1->pole5), Nought);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameWindow, AWinIsAnnouncedInAModalBoxThatBlocksTheBoard)
{
    PlainPictures();
    Start();
    bool clickedMeanwhile = false;
    whileOpen = [&](TMessageBoxWindow&) {
        if (clickedMeanwhile)
            return;
        ClickWidget(komorka(9)->Widget());  // the window takes no clicks meanwhile
        clickedMeanwhile = true;
    };
    Play({1, 4, 2, 5, 3});
    ASSERT_TRUE(clickedMeanwhile);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Wygrywa k\xF3\xB3ko!");
    EXPECT_EQ(boxes[0].caption, "Koniec gry");
    EXPECT_FALSE(boxes[0].stopIcon);
    EXPECT_EQ(Board(), "oooxxnnnn x");
    EXPECT_EQ(CentreOf(Form1->tura), Cross);

    // The line holds until a reset: every later move is announced again.
    Play({7, 9});
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, "Wygrywa krzy\xBFyk!");
    EXPECT_EQ(boxes[2].text, "Wygrywa k\xF3\xB3ko!");
}

TEST_F(GameWindow, TheWinTextIsShownAsUtf8)
{
    Start();
    std::string shown;
    whileOpen = [&](TMessageBoxWindow& box) {
        for (int i = 0; i < box.children(); ++i)
            if (const char* label = box.child(i)->label(); label && std::string(label) != "OK")
                shown = label;
    };
    Play({1, 4, 2, 5, 9, 6});
    EXPECT_EQ(shown, "Wygrywa krzy\xC5\xBCyk!");
}

// Pictures missing when the window is created: the error box comes first,
// then the window opens with what was loaded, and no move is possible until
// a reset runs to its end.
struct MissingAtStartUp {
    const char* name;
    const char* removed;
    const char* named;  // the file the error box names
    bool cellsShown;
};

void PrintTo(const MissingAtStartUp& c, std::ostream* out) { *out << c.removed << " removed"; }

class PictureMissingAtStartUp : public GameWindow, public ::testing::WithParamInterface<MissingAtStartUp> {};

TEST_P(PictureMissingAtStartUp, BoxFirstThenTheWindowThatRefusesMovesUntilAReset)
{
    const MissingAtStartUp& c = GetParam();
    PlainPictures();
    fs::remove_all(c.removed);
    bool windowShownMeanwhile = true;
    whileOpen = [&](TMessageBoxWindow&) { windowShownMeanwhile = Form1->Window()->shown(); };
    Start();
    ASSERT_EQ(startBoxes_, 1u);
    EXPECT_FALSE(windowShownMeanwhile);
    EXPECT_NE(boxes[0].text.find(std::string("\"") + c.named + "\""), std::string::npos) << boxes[0].text;
    EXPECT_TRUE(boxes[0].stopIcon);
    whileOpen = nullptr;

    EXPECT_EQ(Board(), "000000000 0");
    EXPECT_EQ(CentreOf(Form1->pole5), c.cellsShown ? Empty : 0xF0F0F0u) << "else the window's own colour";
    EXPECT_EQ(CentreOf(Form1->tura), 0xF0F0F0u);
    Play({5, 1});
    EXPECT_EQ(Board(), "000000000 0");
    EXPECT_EQ(boxes.size(), 1u) << "a refused move shows nothing";

    ClickWidget(Form1->Button1->Widget());
    ASSERT_EQ(boxes.size(), 2u) << "Od nowa fails the same way";
    EXPECT_EQ(boxes[1].text, boxes[0].text);
    EXPECT_EQ(Board(), "000000000 0");

    // With the pictures back, Od nowa starts the game.
    PlainPictures();
    ClickWidget(Form1->Button1->Widget());
    Play({5});
    EXPECT_EQ(Board(), "nnnnonnnn x");
    EXPECT_EQ(boxes.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(, PictureMissingAtStartUp,
                         ::testing::Values(MissingAtStartUp{"NoImgFolder", "img", "img/nic.bmp", false},
                                           MissingAtStartUp{"NoEmptyCell", "img/nic.bmp", "img/nic.bmp", false},
                                           MissingAtStartUp{"NoSmallNought", "img/osmall.bmp", "img/osmall.bmp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWindow, ANoughtPictureMissingStopsEveryNoughtMove)
{
    PlainPictures();
    Start();
    fs::remove("img/o.bmp");
    Play({5, 5, 1});
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].text.find("\"img/o.bmp\""), std::string::npos) << boxes[0].text;
    EXPECT_EQ(Board(), "nnnnnnnnn o");
    EXPECT_TRUE(Form1->pole5->Enabled);
    EXPECT_EQ(CentreOf(Form1->pole5), Empty);
}

TEST_F(GameWindow, ASmallCrossMissingLeavesTheCellTakenButWithTheHand)
{
    PlainPictures();
    Start();
    PointTo(Window(), 580, 320);
    const std::vector<unsigned long> arrow = PointerImage();
    Play({9, 2});
    fs::remove("img/xsmall.bmp");
    Play({1});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("\"img/xsmall.bmp\""), std::string::npos) << boxes[0].text;
    EXPECT_EQ(Board(), "oxnnnnnno x");
    EXPECT_EQ(CentreOf(Form1->pole1), Nought);
    EXPECT_EQ(PixelAt(Window(), 121, 74), Cross) << "cell 2 stays on top of the nought just drawn";
    EXPECT_EQ(CentreOf(Form1->tura), Nought) << "the indicator keeps the small nought";
    EXPECT_TRUE(Form1->pole1->Enabled);
    PointTo(Window(), 74, 74);
    EXPECT_NE(PointerImage(), arrow);

    Play({1});
    EXPECT_EQ(boxes.size(), 1u) << "the cell refuses the click";
    Play({3});  // cross moves, and the small nought loads
    EXPECT_EQ(Board(), "oxxnnnnno o");
    EXPECT_EQ(CentreOf(Form1->pole3), Cross);
    EXPECT_EQ(CentreOf(Form1->tura), Nought);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(GameWindow, APictureReplacedOnDiskChangesLaterMovesOnly)
{
    PlainPictures();
    Start();
    Play({1, 2});
    WritePlainBitmap("img/x.bmp", 100, 100, Green);
    Play({3, 5});
    EXPECT_EQ(CentreOf(Form1->pole2), Cross);
    EXPECT_EQ(CentreOf(Form1->pole5), Green);
    Window()->redraw();
    EXPECT_EQ(CentreOf(Form1->pole2), Cross) << "a picture shown keeps what it showed";
}

// A picture far larger than its cell, beyond what the X server takes as one
// pixmap, is still shown from its top-left corner and cut at the cell.
TEST_F(GameWindow, APictureWiderOrTallerThanTheScreenAllowsIsShownCut)
{
    PlainPictures();
    Start();
    const struct {
        int cell, w, h;
    } pictures[] = {{1, 40000, 4}, {2, 4, 40000}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.cell);
        WritePlainBitmap("img/o.bmp", p.w, p.h, Nought);
        Play({p.cell});
        ASSERT_EQ(stan_pola(p.cell), 'o');
        Fl_Widget* cell = komorka(p.cell)->Widget();
        EXPECT_EQ(PixelAt(Window(), cell->x() + 2, cell->y() + 2), Nought);
        EXPECT_EQ(PixelAt(Window(), cell->x() + 90, cell->y() + 2), p.w > 4 ? Nought : 0xF0F0F0u);
        EXPECT_EQ(PixelAt(Window(), cell->x() + 2, cell->y() + 90), p.h > 4 ? Nought : 0xF0F0F0u);
        Play({p.cell + 3});  // cross, so that nought moves next
    }
    EXPECT_TRUE(boxes.empty());
}

// A damaged picture is refused with a clear error naming it; the cell keeps
// its picture and the move does not happen.
TEST_F(GameWindow, ADamagedPictureIsRefusedAndNothingOfItIsShown)
{
    PlainPictures();
    Start();
    std::string good;
    {
        std::ifstream in("img/o.bmp", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string absurd = good;
    absurd[18] = absurd[22] = '\0';
    absurd[21] = absurd[25] = 0x40;  // 1 073 741 824 by 1 073 741 824 pixels
    std::string wrongHeader = good;
    wrongHeader[0] = 'X';
    struct {
        const char* what;
        std::string content;
    } const cases[] = {
        {"empty", ""},
        {"truncated in the header", good.substr(0, 30)},
        {"truncated in the pixels", good.substr(0, good.size() / 2)},
        {"wrong header", wrongHeader},
        {"absurd size", absurd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream("img/o.bmp", std::ios::binary | std::ios::trunc) << c.content;
        boxes.clear();
        Play({5});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("\"img/o.bmp\""), std::string::npos) << boxes[0].text;
        EXPECT_EQ(Board(), "nnnnnnnnn o");
        EXPECT_EQ(Form1->pole5->Picture->Width(), 100);
        EXPECT_EQ(CentreOf(Form1->pole5), Empty);
    }
    fs::remove("img/o.bmp");
    fs::create_directory("img/o.bmp");
    boxes.clear();
    Play({5});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("\"img/o.bmp\""), std::string::npos) << boxes[0].text;
    EXPECT_EQ(CentreOf(Form1->pole5), Empty);
}

}  // namespace
