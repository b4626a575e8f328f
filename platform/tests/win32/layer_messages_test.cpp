// The Win32 back end at its seams, in its own process under Wine: what
// Windows announces to a window (a change of the international settings, a
// move to a monitor of another density) sent to it as Windows sends it, a
// window kept above a task bar, the calculator's title bar and its maximised
// window, and the functions that Windows 7 lacks, found or standing in for.
//   layer_messages_test            the messages and the title bar
//   layer_messages_test windows7   as on a Windows that lacks the newer functions
// Prints one line per failed check, then "N passed, N failed"; exits 1 on any failure.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Unit1.h"
#include "plain_bitmap.h"
#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

int passed = 0, failed = 0;

void Check(bool ok, const std::string& what)
{
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

template <class T>
void CheckEqual(const T& got, const T& expected, const std::string& what)
{
    Check(got == expected, what + ": got " + std::to_string(got) + ", expected " + std::to_string(expected));
}

// A control's or a window's rectangle: in its parent's client area, or on the screen.
std::vector<long> PlaceOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    if (HWND parent = GetParent(window))
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::string Text(const std::vector<long>& place)
{
    std::string text;
    for (long v : place)
        text += std::to_string(v) + " ";
    return text;
}

// The character height in pixels of the font a control draws with.
int FontHeightOf(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return std::abs(static_cast<int>(font.lfHeight));
}

// A form with a label, a button and a picture, each with a font or a picture
// to scale.
class TDensityForm : public TForm {
public:
    TLabel* Label1;
    TButton* Button1;
    TImage* Image1;
    explicit TDensityForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};

const TFormDescription TDensityForm::Description = {
    .Window = {.Caption = "Density", .Left = 100, .Top = 100, .ClientWidth = 300, .ClientHeight = 200},
    .Controls = {{&TDensityForm::Label1,
                  "Label1",
                  "Tura gracza:",
                  10,
                  10,
                  182,
                  37,
                  -1,
                  {},
                  crDefault,
                  true,
                  {"MS Sans Serif", -32}},
                 {&TDensityForm::Button1, "Button1", "Od nowa", 10, 60, 120, 40},
                 {&TDensityForm::Image1, "Image1", "", 150, 60, 100, 100}},
};

// A form designed at the screen's bottom right, partly off a work area
// that a task bar shortens.
class TCornerForm : public TForm {
public:
    TButton* Button1;
    explicit TCornerForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};

const TFormDescription TCornerForm::Description = {
    .Window = {.Caption = "Corner", .Left = 1750, .Top = 950, .ClientWidth = 300, .ClientHeight = 200},
    .Controls = {{&TCornerForm::Button1, "Button1", "OK", 10, 10, 75, 25}},
};

// A window partly off the work area opens moved in, above the task bar.
void WorkArea()
{
    RECT screen{}, bar{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - 40};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &bar, 0);
    TCornerForm* form = nullptr;
    Application->CreateForm(&form);
    form->Show();
    std::vector<long> outer = PlaceOf(form->Window());
    Check(outer[0] + outer[2] == bar.right && outer[1] + outer[3] == bar.bottom,
          "the window lies in the work area's corner: " + Text(outer));
    delete form;
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &screen, 0);
}

// The calculator: minimise, maximise and close, no sizing frame; maximised,
// its keys stay where they were.
void TitleBar()
{
    Application->CreateForm(&Form1);
    Form1->Show();
    HWND window = Form1->Window();
    LONG style = GetWindowLongW(window, GWL_STYLE);
    Check((style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
          "the calculator has the system menu, minimise and maximise");
    Check(!(style & WS_THICKFRAME), "the calculator has no sizing frame");
    const std::vector<long> seven = PlaceOf(Form1->siedem->Widget()), display = PlaceOf(Form1->wynik->Widget());
    const std::vector<long> outer = PlaceOf(window);
    ShowWindow(window, SW_MAXIMIZE);
    Check(IsZoomed(window), "the calculator maximises");
    Check(PlaceOf(window)[2] > outer[2], "maximised, it is wider");
    Check(PlaceOf(Form1->siedem->Widget()) == seven, "maximised, 7 keeps its place: " + Text(seven));
    Check(PlaceOf(Form1->wynik->Widget()) == display, "maximised, the display keeps its place");
    ShowWindow(window, SW_RESTORE);
    Check(PlaceOf(window) == outer, "restored, the window is as before: " + Text(PlaceOf(window)));
    delete Form1;
    Form1 = nullptr;
}

char fakeSeparator = '.';
char FakeSeparator() { return fakeSeparator; }

// The decimal separator is read again when, and only when, the
// international settings are announced as changed.
void SettingsChange()
{
    DecimalSeparatorSource = FakeSeparator;
    Application->CreateForm(&Form1);
    HWND window = Form1->Window();
    FormatSettings.DecimalSeparator = '.';
    fakeSeparator = ',';
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    CheckEqual(FormatSettings.DecimalSeparator, ',', "the separator after the change to a comma");
    Check(FloatToStr(2.5) == "2,5" && StrToFloat("0,25") == 0.25L, "the numbers with the new comma");
    fakeSeparator = '.';
    SendMessageW(window, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, reinterpret_cast<LPARAM>(L"WindowMetrics"));
    SendMessageW(window, WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER, 0);
    CheckEqual(FormatSettings.DecimalSeparator, ',', "another setting's change leaves the separator");
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    CheckEqual(FormatSettings.DecimalSeparator, '.', "the separator after the change back to a full stop");
    delete Form1;
    Form1 = nullptr;
    DecimalSeparatorSource = LocaleDecimalSeparator;
}

// Sends what Windows sends on a move to a monitor of that density, with its
// suggested rectangle.
void MoveToDensity(HWND window, int ppi, RECT suggested)
{
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(ppi, ppi), reinterpret_cast<LPARAM>(&suggested));
}

// On a move to a monitor of another density the window takes the suggested
// rectangle and lays out its controls, fonts and pictures at it; back on the
// first monitor, all is as it was.
void DensityChange()
{
    WritePlainBitmap("density.bmp", 100, 100, 0x00FF00);
    TDensityForm* form = nullptr;
    Application->CreateForm(&form);
    form->Image1->Picture->LoadFromFile("density.bmp");
    form->Show();
    HWND window = form->Window(), button = form->Button1->Widget(), label = form->Label1->Widget();
    const std::vector<long> outer = PlaceOf(window), buttonAt = PlaceOf(button), labelAt = PlaceOf(label),
                            imageAt = PlaceOf(form->Image1->Widget());
    const int buttonFont = FontHeightOf(button), labelFont = FontHeightOf(label);
    const int pictureWidth = form->Image1->Picture->Image()->width;
    const int ppi = ScreenPixelsPerInch(), other = ppi == 96 ? 192 : 96;

    MoveToDensity(window, other, {50, 40, 50 + 700, 40 + 500});
    Check(PlaceOf(window) == std::vector<long>({50, 40, 700, 500}),
          "the window takes the suggested rectangle: " + Text(PlaceOf(window)));
    const double factor = static_cast<double>(PlaceOf(button)[2]) / buttonAt[2];
    const double expected = static_cast<double>(other) / ppi;
    Check(factor > expected * 0.75 && factor < expected * 1.25,
          "the button's width grows with the density: " + std::to_string(factor));
    Check(PlaceOf(button) == std::vector<long>({form->Scale(10), form->Scale(60), form->Scale(120), form->Scale(40)}),
          "the button where the design puts it at the new density: " + Text(PlaceOf(button)));
    CheckEqual(FontHeightOf(button), form->FontSize({}), "the button's font at the new density");
    Check(FontHeightOf(button) * ppi > buttonFont * other * 3 / 4, "the button's font grows");
    Check(FontHeightOf(label) <= form->FontSize({"MS Sans Serif", -32}) &&
              FontHeightOf(label) * ppi > labelFont * other * 3 / 4,
          "the label's font grows, and fits its width");
    CheckEqual(form->Image1->Picture->Image()->width, form->Scale(100), "the picture drawn at the new density");
    const std::vector<unsigned char> rgb = {0, 255, 0};
    Check(form->Image1->Picture->Width() == 100, "the picture keeps its own size");

    MoveToDensity(window, ppi, {outer[0], outer[1], outer[0] + outer[2], outer[1] + outer[3]});
    Check(PlaceOf(window) == outer, "back: the window as it was");
    Check(PlaceOf(button) == buttonAt && PlaceOf(label) == labelAt && PlaceOf(form->Image1->Widget()) == imageAt,
          "back: the controls where they were");
    CheckEqual(FontHeightOf(button), buttonFont, "back: the button's font as it was");
    CheckEqual(FontHeightOf(label), labelFont, "back: the label's font as it was");
    CheckEqual(form->Image1->Picture->Image()->width, pictureWidth, "back: the picture as it was");
    delete form;
    std::remove("density.bmp");
}

// The process is aware of the density, and a window's frame comes out right,
// whether the newer functions are found or not.
void Awareness(bool windows7)
{
    Application->CreateForm(&Form1);
    Check(IsProcessDPIAware(), "the process is aware of the density");
    RECT client{};
    GetClientRect(Form1->Window(), &client);
    CheckEqual(static_cast<int>(client.right), Form1->Scale(324), "the calculator's client width");
    CheckEqual(static_cast<int>(client.bottom), Form1->Scale(256), "the calculator's client height");
    // A frame at another density: Windows' own where it has the function,
    // else the system's, the one older Windows can give.
    DWORD style = GetWindowLongW(Form1->Window(), GWL_STYLE);
    const UINT other = static_cast<UINT>(ScreenPixelsPerInch()) * 3 / 2;
    RECT framed{0, 0, 324, 256}, expected{0, 0, 324, 256};
    AdjustOuterRect(&framed, style, 0, other);
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    auto adjust = reinterpret_cast<Adjust>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    Check(windows7 || adjust, "this Windows has AdjustWindowRectExForDpi");
    if (windows7 || !adjust)
        AdjustWindowRectEx(&expected, style, FALSE, 0);
    else
        adjust(&expected, style, FALSE, 0, other);
    RECT system{0, 0, 324, 256};
    AdjustWindowRectEx(&system, style, FALSE, 0);
    Check(windows7 || !EqualRect(&framed, &system), "at another density the frame is not the system's");
    Check(EqualRect(&framed, &expected),
          "the frame at another density: " + std::to_string(framed.top) + " for " + std::to_string(expected.top));
    delete Form1;
    Form1 = nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool windows7 = argc > 1 && std::string(argv[1]) == "windows7";
    try {
        if (windows7) {
            PretendNewerCallsMissing(true);
            Awareness(true);
        } else {
            Awareness(false);
            TitleBar();
            WorkArea();
            SettingsChange();
            DensityChange();
        }
    } catch (Exception& e) {
        Check(false, "raised: " + e.Message);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
