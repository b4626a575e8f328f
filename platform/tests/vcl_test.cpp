// The windowing layer on a virtual display: a small form of its own, real
// clicks, and the boxes read while they are open.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#undef Button1  // X names a mouse button so; here it is the form's field

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bitmap.h"
#include "plain_bitmap.h"
#include "vcl.h"
#include "vcl_dialogs.h"
#include "window_driver.h"
#include "x_requests.h"

namespace {

// What the test form's handlers do, set by each test.
std::function<void()> onCreate, onImageClick, onLowerClick, onButtonClick;

// Its event handlers just forward to the std::function globals, so a test swaps a lambda to change
// what the form does, without a form class of its own.
class TTestForm : public TForm {
public:
    TEdit* Edit1;
    TButton* Button1;
    TImage* Lower;
    TImage* Image1;
    TPopupMenu* Menu;
    TMenuItem* First;
    TMenuItem* Line;
    TMenuItem* Second;
    void FormCreate(TObject*) { onCreate(); }
    void Button1Click(TObject*) { onButtonClick(); }
    void Image1Click(TObject*) { onImageClick(); }
    void LowerClick(TObject*) { onLowerClick(); }
    explicit TTestForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};
// CreateForm fills this in before it runs the creation handler, so a handler set in onCreate may
// use it.
TTestForm* Form;

// Width and Height are outer sizes here, as no client size is given: the layer takes off 16 and
// 39, which leaves 300 by 200. The letters a and d after an accented byte are written as escapes
// too, because a hex escape in C++ runs on over following hex digits. Tab orders 0 and 1 swap the
// button and the edit box in child order, while the images, at -1, keep their places and so their
// stacking.
const TFormDescription TTestForm::Description = {
    .Window = {.Caption = "Pr\xF3\x62\x61", .Left = 40, .Top = 30, .Width = 316, .Height = 239},
    .OnCreate = &TTestForm::FormCreate,
    .PopupMenu = {&TTestForm::Menu,
                  "Menu",
                  {{&TTestForm::First, "First", "Zak\xB3\x61\x64ka"},
                   {&TTestForm::Line, "Line", "-"},
                   {&TTestForm::Second, "Second", "Druga"}}},
    .Controls =
        {
            {&TTestForm::Edit1, "Edit1", "", 10, 10, 120, 21, 1},
            {&TTestForm::Button1, "Button1", "Go", 140, 10, 75, 25, 0, &TTestForm::Button1Click},
            // Image1 lies on top of Lower where they overlap (x 60 to 100).
            {&TTestForm::Lower, "Lower", "", 10, 60, 90, 90, -1, &TTestForm::LowerClick, crHandPoint},
            {&TTestForm::Image1, "Image1", "", 60, 60, 90, 90, -1, &TTestForm::Image1Click, crHandPoint},
        },
};

// Forms whose descriptions name a member of the test form's class: a field,
// or a click handler beside a field of their own.
class TMixedForm : public TForm {
public:
    TButton* Button1;
    explicit TMixedForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};
// The form has a Button1 of its own with the same type, so this entry is wrong just in the class
// that its member pointer names.
const TFormDescription TMixedForm::Description = {
    .Window = {.Caption = "Mixed", .Width = 200, .Height = 100},
    .Controls = {{&TTestForm::Button1, "Button1", "Go", 10, 10, 75, 25}},
};
class TMixedHandlerForm : public TMixedForm {
public:
    using TMixedForm::TMixedForm;
    static const TFormDescription Description;
};
// The field is inherited from TMixedForm and so belongs to this form, which leaves the click
// handler as the one foreign member.
const TFormDescription TMixedHandlerForm::Description = {
    .Window = {.Caption = "Mixed", .Width = 200, .Height = 100},
    .Controls = {{&TMixedHandlerForm::Button1, "Button1", "Go", 10, 10, 75, 25, 0, &TTestForm::Button1Click}},
};

// A 24-bit bitmap file of one colour, in the test's temporary folder.
std::string WriteBitmap(const std::string& name, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    // The process id keeps test programs that run at the same time from writing to one another's
    // files.
    std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".bmp";
    // The channels are packed as 0xRRGGBB, the order the PixelAt comparisons use: 255, 0, 0 gives
    // 0xFF0000.
    WritePlainBitmap(path, w, h, (static_cast<unsigned long>(r) << 16) | (g << 8) | b);
    return path;
}

class Layer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Calling an empty std::function throws, and the layer would turn that into an error box
        // that waits for a click. No-ops let a test set just the handlers it cares about.
        onCreate = onImageClick = onLowerClick = onButtonClick = [] {};
    }
    // Kept apart from SetUp because CreateForm already runs the creation handler: a test that
    // needs its own onCreate has to set it before this call.
    void Open()
    {
        Application->CreateForm(&Form);
        Form->Show();
        ASSERT_TRUE(WaitMapped(Form->Window()));
    }
    void TearDown() override
    {
        // The form's destructor also clears Application->MainForm when it points here, so the form
        // of the next test becomes the main form again.
        delete Form;
        Form = nullptr;
    }
};

TEST_F(Layer, ErrorBoxAddsAFullStopByTheLastCharactersCode)
{
    Open();
    // The stop is added when the last byte is greater than '.', 0x2E. So '/' (0x2F) gets one,
    // while '-' (0x2D), '!' (0x21) and the space (0x20) do not. The bytes 0xB3 get one because the
    // comparison is unsigned; as signed chars they would be negative. An empty text stays empty.
    struct {
        AnsiString message, shown;
    } const cases[] = {
        {"Abc", "Abc."},       {"Abc.", "Abc."},  {"", ""},         {"Abc!", "Abc!"},
        {"Abc-", "Abc-"},      {"Abc/", "Abc/."}, {"Abc ", "Abc "}, {"Zak\xB3\x61", "Zak\xB3\x61."},
        {"Za\xB3", "Za\xB3."},
    };
    for (const auto& c : cases) {
        SeenBox box;
        // The recorder has to be in place first, as ShowException returns only after the box has
        // closed.
        RecordNextBox(box);
        Exception e(c.message);
        Application->ShowException(&e);
        ASSERT_TRUE(box.seen) << c.message;
        EXPECT_EQ(box.text, c.shown);
        EXPECT_EQ(box.caption, Application->Title);
        EXPECT_TRUE(box.stopIcon);
    }
}

TEST_F(Layer, ErrorsEscapingHandlersAreShownAndTheProgramGoesOn)
{
    Open();
    // The cases reach different catch clauses of HandleException: the runtime_error gives its
    // what() text, and the thrown int, which carries no text, gives an empty box without a stop.
    struct {
        std::function<void()> handler;
        AnsiString shown;
    } const cases[] = {
        {[] { throw EConvertError("'x' is not a valid floating point value"); },
         "'x' is not a valid floating point value."},
        {[] { throw std::runtime_error("out of range"); }, "out of range."},
        {[] { throw 42; }, ""},
    };
    for (const auto& c : cases) {
        onButtonClick = c.handler;
        SeenBox box;
        RecordNextBox(box);
        ClickWidget(Form->Button1->Widget());
        ASSERT_TRUE(box.seen) << c.shown;
        EXPECT_EQ(box.text, c.shown);
        EXPECT_TRUE(Form->Window()->shown());
    }
    // A further click shows that the button still works after the three errors, not just that the
    // window is still there.
    int clicks = 0;
    onButtonClick = [&] { ++clicks; };
    ClickWidget(Form->Button1->Widget());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Layer, AnErrorInTheCreationHandlerIsShownBeforeTheWindowOpens)
{
    // Set before Open, since the handler runs inside CreateForm. The layer catches the exception
    // there, so CreateForm returns normally and Open goes on to show the form.
    onCreate = [] {
        Form->Edit1->Text = "created";  // the form is stored before its creation event
        throw Exception("Cannot open file \"img/nic.bmp\"");
    };
    SeenBox box;
    // Starts as true so that the check below fails if the box callback does not run.
    bool windowShownMeanwhile = true;
    // A callback is used instead of RecordNextBox because the form's window must be looked at
    // while the box is still open.
    WhenBoxOpens([&](TMessageBoxWindow& open) {
        box = {true, open.Text(), open.Caption(), open.StopIcon()};
        windowShownMeanwhile = Form->Window()->shown();
        PressOk(open);
    });
    Open();
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, "Cannot open file \"img/nic.bmp\"") << "no stop after a quotation mark";
    EXPECT_FALSE(windowShownMeanwhile);
    EXPECT_EQ(AnsiString(Form->Edit1->Text), "created");
    // LoadForm sets the main form before it dispatches the creation event, so an error in the
    // handler does not cost the form that role.
    EXPECT_EQ(Application->MainForm, Form);
}

TEST_F(Layer, MessageBoxWithoutIconAndShowMessage)
{
    Open();
    SeenBox box;
    RecordNextBox(box);
    EXPECT_EQ(Application->MessageBox("Wygra\xB3 krzy\xBFyk", "Koniec", 0), IDOK);
    EXPECT_EQ(box.text, "Wygra\xB3 krzy\xBFyk");
    EXPECT_EQ(box.caption, "Koniec");
    EXPECT_FALSE(box.stopIcon);

    // These checks run inside ShowMessage, which blocks until PressOk hides the box. The label is
    // the title converted to UTF-8, so comparing it with the title itself relies on a program name
    // in ASCII.
    WhenBoxOpens([](TMessageBoxWindow& open) {
        EXPECT_STREQ(open.label(), Application->Title.c_str());
        EXPECT_FALSE(open.StopIcon());
        EXPECT_EQ(Fl::modal(), &open);
        PressOk(open);
    });
    ShowMessage("Nie mozna dzielic przez 0");
}

// A text too long for one line shows on several, every word inside the box:
// the dark pixels of the text, above the button, lie in bands of rows (its
// lines), with none in the box's right-hand margin.
TEST_F(Layer, ALongMessageWrapsInsideTheBox)
{
    Open();
    // Twelve sentences of 54 characters make 648, far wider than the 500 font-scaled pixels at
    // which the box starts to wrap.
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "To jest bardzo dlugi komunikat, ktory trzeba zawinac. ";
    int lines = 0, inkInMargin = 0;
    WhenBoxOpens([&](TMessageBoxWindow& open) {
        Settle();
        // Stopping at the top of the button keeps its label out of the count.
        const int w = open.w(), h = open.OkButton()->y();
        const std::vector<unsigned long> shown = WindowColours(fl_display, fl_xid(&open), 0, 0, w, h);
        ASSERT_EQ(shown.size(), static_cast<size_t>(w * h));
        // The colours are stored row by row. The low byte is enough to tell dark text from the
        // light grey background.
        auto ink = [&](int x, int y) { return (shown[static_cast<size_t>(y * w + x)] & 0xFF) < 0x80; };
        // The button is centred, so this is usually large and the strip checked below is 8 columns
        // wide. In a box 520 wide with a button of 75, the button spans 222 to 297, the margin is
        // 223, and the strip starts at column 512.
        const int margin = w - (open.OkButton()->x() + open.OkButton()->w());  // as wide as beside the button
        bool inLine = false;
        for (int y = 0; y < h; ++y) {
            bool any = false;
            for (int x = 0; x < w; ++x)
                if (ink(x, y)) {
                    any = true;
                    if (x >= w - std::min(margin, 8))
                        ++inkInMargin;
                }
            // A line is counted on its first inked row after a blank one: rows blank, ink, ink,
            // blank, ink add up to 2.
            lines += any && !inLine;
            inLine = any;
        }
        PressOk(open);
    });
    Application->MessageBox(text.c_str(), "Koniec", 0);
    EXPECT_GE(lines, 3);
    EXPECT_EQ(inkInMargin, 0);
}

TEST_F(Layer, TextsAreWindows1250AndShownAsUtf8)
{
    Open();
    EXPECT_STREQ(Form->Window()->label(), "Pr\xC3\xB3\x62\x61");
    const AnsiString text = "\xB9\x9C\xBF \x80 x";  // a, s, z with their marks, the euro sign
    Form->Edit1->Text = text;
    // GetText returns the Windows-1250 string the control keeps beside the widget, so this does
    // not prove that the widget got the text; the next check reads the UTF-8 from the widget
    // itself.
    EXPECT_EQ(AnsiString(Form->Edit1->Text), text);
    EXPECT_STREQ(static_cast<Fl_Input*>(Form->Edit1->Widget())->value(), "\xC4\x85\xC5\x9B\xC5\xBC \xE2\x82\xAC x");
    Form->Edit1->Clear();
    EXPECT_EQ(AnsiString(Form->Edit1->Text), "");

    // What the user types reads back too.
    Keys(Form->Window(), "");
    // The button has the focus when the form opens, so the edit box must take it before keys are
    // sent.
    Form->Edit1->Widget()->take_focus();
    // The string is a list of key names parted by spaces, which is why "ab" is read back. The
    // typed text gets into the control through its change callback.
    Keys(Form->Window(), "a b");
    EXPECT_EQ(AnsiString(Form->Edit1->Text), "ab");

    // The "-" item makes no entry of its own but sets the divider flag on the one before it, so
    // three items become two entries and a terminator with a null text. The array belongs to the
    // menu and is rebuilt by the next call of MenuItems.
    const Fl_Menu_Item* menu = Form->Menu->MenuItems();
    EXPECT_STREQ(menu[0].text, "Zak\xC5\x82\x61\x64ka");
    EXPECT_TRUE(menu[0].flags & FL_MENU_DIVIDER);
    EXPECT_STREQ(menu[1].text, "Druga");
    EXPECT_EQ(menu[2].text, nullptr);
}

TEST_F(Layer, EscapeDoesNotCloseAFormButACloseRequestDoes)
{
    Open();
    // The button is described second, yet EndLoad moves it ahead of the edit box, and Show gives
    // the focus to the first child that accepts it.
    EXPECT_EQ(Fl::focus(), Form->Button1->Widget()) << "tab order 0 has the focus at start";
    Keys(Form->Window(), "Escape");
    EXPECT_TRUE(Form->Window()->shown());
    SendCloseRequest(Form->Window());
    EXPECT_FALSE(Form->Window()->shown());
}

// The class a desktop groups windows by and matches desktop entries with.
TEST_F(Layer, WindowsAndBoxesCarryTheProgramsNameAsTheirClass)
{
    Open();
    ASSERT_FALSE(Application->Title.empty());
    EXPECT_EQ(Form->Window()->xclass(), Application->Title);
    // A copy is kept because the box no longer exists once ShowMessage returns.
    std::string boxClass;
    WhenBoxOpens([&](TMessageBoxWindow& open) {
        boxClass = open.xclass();
        PressOk(open);
    });
    ShowMessage("x");
    EXPECT_EQ(boxClass, Application->Title);
}

TEST_F(Layer, AnXErrorIsReportedAndTheProgramGoesOn)
{
    Open();
    testing::internal::CaptureStderr();
    CauseXError();
    std::string report = testing::internal::GetCapturedStderr();
    // Just this part is looked for, as the line also holds the program's title and the request
    // codes.
    EXPECT_NE(report.find("X error: BadWindow"), std::string::npos) << report;
    EXPECT_TRUE(Form->Window()->shown());
}

TEST_F(Layer, OuterSizeAndDesignedPosition)
{
    Open();
    Fl_Window* w = Form->Window();
    EXPECT_EQ(w->x(), 40);
    EXPECT_EQ(w->y(), 30);
    // 316 - 16 and 239 - 39, unscaled because the screen has the density the form was designed
    // for.
    EXPECT_EQ(w->w(), 300);
    EXPECT_EQ(w->h(), 200);
}

TEST_F(Layer, PicturesLoadFromBitmapFilesAndFailWithTheLayersErrors)
{
    Open();
    // Larger than the 90 by 90 image on purpose, to show the cutting. The image covers 60 to 149
    // both ways, so 149 is its last pixel and 151 lies outside.
    std::string red = WriteBitmap("red", 120, 120, 255, 0, 0);
    Form->Image1->Picture->LoadFromFile(red);
    EXPECT_EQ(Form->Image1->Picture->Width(), 120);
    EXPECT_EQ(PixelAt(Form->Window(), 61, 61), 0xFF0000u);
    EXPECT_EQ(PixelAt(Form->Window(), 149, 149), 0xFF0000u) << "cut at the image's bounds";
    EXPECT_NE(PixelAt(Form->Window(), 151, 151), 0xFF0000u);

    std::string missing = testing::TempDir() + "no-such-picture.bmp";
    EXPECT_THROW(Form->Image1->Picture->LoadFromFile(missing), EFOpenError);
    // The file is read before the old pixels are replaced, so an exception leaves them as they
    // were.
    EXPECT_EQ(Form->Image1->Picture->Width(), 120) << "a failed load keeps the picture";

    // From a click, the error reaches the error box and names the file.
    onImageClick = [&] { Form->Image1->Picture->LoadFromFile(missing); };
    SeenBox box;
    RecordNextBox(box);
    // Lower ends at x 99, so this point belongs to Image1 alone.
    ClickAt(Form->Window(), 120, 100);
    ASSERT_TRUE(box.seen);
    EXPECT_NE(box.text.find("no-such-picture.bmp"), AnsiString::npos) << box.text;
    std::remove(red.c_str());
}

TEST_F(Layer, ClicksGoToTheTopmostEnabledImageAndDisabledOnesDrawUnchanged)
{
    Open();
    std::string blue = WriteBitmap("blue", 90, 90, 0, 0, 255);
    Form->Image1->Picture->LoadFromFile(blue);
    int upper = 0, lower = 0;
    onImageClick = [&] { ++upper; };
    onLowerClick = [&] { ++lower; };

    ClickAt(Form->Window(), 80, 100);  // where they overlap
    EXPECT_EQ(std::make_pair(upper, lower), std::make_pair(1, 0));

    // Of the two clicks that follow, the first falls through to Lower and the second meets no
    // enabled control, so lower goes up by one and upper stays.
    Form->Image1->Enabled = false;
    EXPECT_FALSE(Form->Image1->Enabled);
    EXPECT_EQ(PixelAt(Form->Window(), 120, 100), 0x0000FFu) << "a disabled image draws its picture as it is";
    ClickAt(Form->Window(), 80, 100);
    ClickAt(Form->Window(), 120, 100);  // only the disabled image is here
    EXPECT_EQ(std::make_pair(upper, lower), std::make_pair(1, 1));

    Form->Lower->Enabled = false;
    ClickAt(Form->Window(), 80, 100);
    EXPECT_EQ(std::make_pair(upper, lower), std::make_pair(1, 1));
    // Enabling Image1 again puts it back in front of Lower, which is still disabled, so the click
    // counts for upper.
    Form->Image1->Enabled = true;
    ClickAt(Form->Window(), 80, 100);
    EXPECT_EQ(std::make_pair(upper, lower), std::make_pair(2, 1));
    std::remove(blue.c_str());
}

TEST_F(Layer, OnlyTheLeftButtonPressedAndReleasedOverAControlClicksIt)
{
    Open();
    int images = 0, buttons = 0;
    onImageClick = [&] { ++images; };
    onButtonClick = [&] { ++buttons; };
    // The form's window swallows a middle press before its children see it, so no control is
    // waiting for the release.
    ClickAt(Form->Window(), 120, 100, 2);  // the middle button
    EXPECT_EQ(std::make_pair(images, buttons), std::make_pair(0, 0));
    ClickWidget(Form->Button1->Widget(), 2);
    EXPECT_EQ(std::make_pair(images, buttons), std::make_pair(0, 0));
    // The image took the press and so gets the release too, but it runs its callback only if the
    // pointer is still inside it.
    PressAndRelease(Form->Window(), 120, 100, 250, 150);  // released outside the image
    EXPECT_EQ(std::make_pair(images, buttons), std::make_pair(0, 0));
    PressAndRelease(Form->Window(), 250, 150, 120, 100);  // pressed outside it
    EXPECT_EQ(std::make_pair(images, buttons), std::make_pair(0, 0));
    // This point is the middle of the button, which spans 140 to 215 across and 10 to 35 down.
    PressAndRelease(Form->Window(), 177, 22, 250, 150);  // the same for the button
    EXPECT_EQ(std::make_pair(images, buttons), std::make_pair(0, 0));
    // Both ends lie within Image1 and clear of Lower. This drag and the plain click after it prove
    // that the zero counts above were not due to dead handlers.
    PressAndRelease(Form->Window(), 110, 90, 140, 130);  // moved, but within the image
    ClickWidget(Form->Button1->Widget());
    EXPECT_EQ(std::make_pair(images, buttons), std::make_pair(1, 1));
}

TEST_F(Layer, TheHandIsShownOverEnabledImagesOnly)
{
    Open();
    PointTo(Form->Window(), 250, 150);  // over nothing
    const std::vector<unsigned long> arrow = PointerImage();
    PointTo(Form->Window(), 120, 100);  // over Image1 only
    const std::vector<unsigned long> hand = PointerImage();
    ASSERT_FALSE(arrow.empty());
    EXPECT_NE(hand, arrow);

    // SetEnabled has the window choose the cursor again from the last pointer position it stored.
    // Without that the hand would stay until the pointer moved.
    Form->Image1->Enabled = false;  // the pointer stays where it is
    EXPECT_EQ(PointerImage(), arrow);
    // The search for a cursor goes from the top down and skips inactive controls, so it passes
    // Image1 and stops at Lower.
    PointTo(Form->Window(), 80, 100);  // the enabled Lower lies beneath
    EXPECT_EQ(PointerImage(), hand);
    Form->Image1->Enabled = true;
    PointTo(Form->Window(), 120, 100);
    EXPECT_EQ(PointerImage(), hand);
    PointTo(Form->Window(), 170, 20);  // over the button
    EXPECT_EQ(PointerImage(), arrow);
}

// Refused when the form is made, before a click could run another class's
// handler on this form.
template <class F>
void ExpectRefused()
{
    // Null at first, so the delete at the end is valid even if CreateForm stores nothing.
    F* mixed = nullptr;
    try {
        Application->CreateForm(&mixed);
        // This records a failure without leaving the function, so the form is still deleted.
        ADD_FAILURE() << "the description was taken";
    } catch (Exception& e) {
        EXPECT_EQ(e.Message, "The form description names a member of another form class");
    }
    delete mixed;
}

TEST(LayerDescription, OneNamingAnotherFormsMemberIsRefused)
{
    {
        // Both cases fail on the same lines of the shared template; the trace tells which one it
        // was.
        SCOPED_TRACE("a field");
        ExpectRefused<TMixedForm>();
    }
    {
        SCOPED_TRACE("a click handler");
        ExpectRefused<TMixedHandlerForm>();
    }
}

}  // namespace
