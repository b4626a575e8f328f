// The game's engine played against a fake window that records every call
// and can be told to fail a picture load, as a missing file would.
#include "gra.h"
#include "start_values.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const char* nazwa(obraz rysunek)
{
    switch (rysunek) {
    case obraz_nic:
        return "nic";
    case obraz_o:
        return "o";
    case obraz_x:
        return "x";
    case obraz_osmall:
        return "osmall";
    case obraz_xsmall:
        return "xsmall";
    }
    return "?";
}

// What the fake window shows, and a log of the calls that succeeded.
struct Okno {
    std::string pole[10];  // picture of each cell, "" before any
    std::string tura;      // picture of the turn indicator
    bool aktywne[10] = {true, true, true, true, true, true, true, true, true, true};
    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> komunikaty;  // text, caption

    int pole_do_bledu = 0;       // the n-th pokaz_pole from now fails; 0: none
    bool tura_do_bledu = false;  // the next pokaz_ture fails
};

Okno okno;

const char* const kolko = "Wygrywa k\xF3\xB3ko!";
const char* const krzyzyk = "Wygrywa krzy\xBFyk!";

}  // namespace

void pokaz_pole(int pole, obraz rysunek)
{
    if (okno.pole_do_bledu > 0 && --okno.pole_do_bledu == 0)
        throw Exception("cannot load a cell picture");
    okno.pole[pole] = nazwa(rysunek);
    okno.log.push_back("pole " + std::to_string(pole) + " " + nazwa(rysunek));
}

void pokaz_ture(obraz rysunek)
{
    if (okno.tura_do_bledu) {
        okno.tura_do_bledu = false;
        throw Exception("cannot load the turn picture");
    }
    okno.tura = nazwa(rysunek);
    okno.log.push_back(std::string("tura ") + nazwa(rysunek));
}

void ustaw_pole_aktywne(int pole, bool aktywne)
{
    okno.aktywne[pole] = aktywne;
    okno.log.push_back("aktywne " + std::to_string(pole) + (aktywne ? " on" : " off"));
}

void pokaz_komunikat(const AnsiString& tekst, const AnsiString& tytul)
{
    okno.komunikaty.emplace_back(tekst, tytul);
    okno.log.push_back("komunikat " + tekst);
}

namespace {

// The ten values as text, cells 1 to 9 then gracz; code 0 is written as '0'.
std::string stan()
{
    std::string s;
    for (int k = 1; k <= 9; k++)
        s += stan_pola(k) ? stan_pola(k) : '0';
    s += ' ';
    s += gracz ? gracz : '0';
    return s;
}

// Cells 1 to 9 that take clicks, e.g. "1 2 5".
std::string aktywne()
{
    std::string s;
    for (int k = 1; k <= 9; k++)
        if (okno.aktywne[k])
            s += (s.empty() ? "" : " ") + std::to_string(k);
    return s;
}

std::vector<std::string> reset_log()
{
    std::vector<std::string> log;
    for (int k = 1; k <= 9; k++)
        log.push_back("pole " + std::to_string(k) + " nic");
    log.push_back("tura osmall");
    for (int k = 1; k <= 9; k++)
        log.push_back("aktywne " + std::to_string(k) + " on");
    return log;
}

void graj(const std::vector<int>& ruchy)
{
    for (int k : ruchy)
        ruch(k);
}

// After every operation that ran to its end the window agrees with the state:
// each cell shows its mark and is enabled exactly when empty, and the
// indicator shows the side to move.
void sprawdz_okno()
{
    for (int k = 1; k <= 9; k++) {
        char c = stan_pola(k);
        SCOPED_TRACE("cell " + std::to_string(k));
        EXPECT_EQ(okno.pole[k], c == 'n' ? "nic" : std::string(1, c));
        EXPECT_EQ(okno.aktywne[k], c == 'n');
    }
    EXPECT_EQ(okno.tura, gracz == 'o' ? "osmall" : "xsmall");
}

class Gra : public ::testing::Test {
protected:
    void SetUp() override
    {
        WartosciStartowe();
        okno = Okno{};
    }
};

TEST_F(Gra, ResetShowsPicturesThenSetsStateThenEnablesCells)
{
    nowa_gra();
    EXPECT_EQ(okno.log, reset_log());
    EXPECT_EQ(stan(), "nnnnnnnnn o");
    sprawdz_okno();
}

TEST_F(Gra, MoveShowsMarkPassesTurnAndDisablesCell)
{
    nowa_gra();
    okno.log.clear();

    ruch(5);
    EXPECT_EQ(okno.log, (std::vector<std::string>{"pole 5 o", "tura xsmall", "aktywne 5 off"}));
    EXPECT_EQ(stan(), "nnnnonnnn x");

    okno.log.clear();
    ruch(5);  // taken: nothing changes, nothing is shown
    EXPECT_TRUE(okno.log.empty());
    EXPECT_EQ(stan(), "nnnnonnnn x");

    ruch(1);
    EXPECT_EQ(okno.log, (std::vector<std::string>{"pole 1 x", "tura osmall", "aktywne 1 off"}));
    EXPECT_EQ(stan(), "xnnnonnnn o");
    sprawdz_okno();
}

TEST_F(Gra, MovesBeforeFirstResetAndOffTheBoardAreRefused)
{
    graj({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(okno.log.empty());
    EXPECT_EQ(stan(), "000000000 0");

    nowa_gra();
    okno.log.clear();
    graj({0, 10, -1});
    EXPECT_TRUE(okno.log.empty());
    EXPECT_EQ(stan(), "nnnnnnnnn o");
}

struct Partia {
    const char* opis;
    std::vector<int> ruchy;
    std::vector<const char*> komunikaty;  // texts, in order; each captioned "Koniec gry"
    const char* stan;
    const char* aktywne;
};

TEST_F(Gra, WholeGames)
{
    const Partia partie[] = {
        {"nought takes the top row", {1, 4, 2, 5, 3}, {kolko}, "oooxxnnnn x", "6 7 8 9"},
        {"cross takes the middle row", {1, 4, 2, 5, 9, 6}, {krzyzyk}, "oonxxxnno o", "3 7 8"},
        {"after a win every move is announced again, the text chosen by gracz",
         {1, 4, 2, 5, 3, 7, 9},
         {kolko, krzyzyk, kolko},
         "oooxxnxno x",
         "6 8"},
        {"the ninth move makes both diagonals: one box", {1, 2, 3, 4, 9, 6, 7, 8, 5}, {kolko}, "oxoxoxoxo x", ""},
        {"a full board without a line shows nothing", {1, 2, 3, 5, 4, 7, 6, 9, 8}, {}, "oxooxoxox x", ""},
    };
    for (const Partia& p : partie) {
        SCOPED_TRACE(p.opis);
        SetUp();
        nowa_gra();
        graj(p.ruchy);

        std::vector<std::pair<std::string, std::string>> oczekiwane;
        for (const char* tekst : p.komunikaty)
            oczekiwane.emplace_back(tekst, "Koniec gry");
        EXPECT_EQ(okno.komunikaty, oczekiwane);
        EXPECT_EQ(stan(), p.stan);
        EXPECT_EQ(aktywne(), p.aktywne);
        sprawdz_okno();
    }
}

TEST_F(Gra, WinCheckFindsEachLineAndOnlyFullLines)
{
    const int linie[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
    for (const auto& linia : linie) {
        std::string nazwa_linii = std::to_string(linia[0]) + std::to_string(linia[1]) + std::to_string(linia[2]);
        for (char znak : {'o', 'x'}) {
            SCOPED_TRACE(std::string("line ") + nazwa_linii + " of " + znak);
            SetUp();
            for (int k = 1; k <= 9; k++)
                stan_pola(k) = 'n';
            for (int k : linia)
                stan_pola(k) = znak;
            gracz = znak == 'o' ? 'x' : 'o';
            const std::string przed = stan();

            sprawdz_wygrana();
            EXPECT_EQ(okno.komunikaty.size(), 1u);
            EXPECT_EQ(okno.log,
                      (std::vector<std::string>{std::string("komunikat ") + (znak == 'o' ? kolko : krzyzyk)}));
            EXPECT_EQ(stan(), przed);  // the check changes nothing

            okno = Okno{};
            stan_pola(linia[2]) = znak == 'o' ? 'x' : 'o';  // two of a kind are no line
            sprawdz_wygrana();
            EXPECT_TRUE(okno.log.empty());
        }
    }

    SetUp();
    nowa_gra();
    okno.log.clear();
    sprawdz_wygrana();  // three empty cells are no line
    EXPECT_TRUE(okno.log.empty());
}

TEST_F(Gra, ResetAtAnyMomentGivesAFreshBoard)
{
    const std::vector<int> przebiegi[] = {
        {1},                          // cross to move
        {1, 4, 2, 5, 3},              // after a win
        {1, 2, 3, 5, 4, 7, 6, 9, 8},  // full board
    };
    for (const auto& ruchy : przebiegi) {
        SetUp();
        nowa_gra();
        graj(ruchy);
        okno.log.clear();

        nowa_gra();
        EXPECT_EQ(okno.log, reset_log());
        EXPECT_EQ(stan(), "nnnnnnnnn o");
        sprawdz_okno();

        okno.log.clear();
        nowa_gra();  // twice is the same as once
        EXPECT_EQ(okno.log, reset_log());
        EXPECT_EQ(stan(), "nnnnnnnnn o");

        ruch(9);
        EXPECT_EQ(stan(), "nnnnnnnno x");  // nought moves first
    }
}

TEST_F(Gra, FirstResetFailingLeavesEveryMoveRefused)
{
    struct {
        const char* opis;
        int pole_do_bledu;
        bool tura_do_bledu;
        size_t pokazane;  // pictures shown before the failure
    } przypadki[] = {
        {"the third empty cell fails", 3, false, 2},
        {"the first empty cell fails", 1, false, 0},
        {"the indicator fails", 0, true, 9},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        okno.pole_do_bledu = p.pole_do_bledu;
        okno.tura_do_bledu = p.tura_do_bledu;

        EXPECT_THROW(nowa_gra(), Exception);
        EXPECT_EQ(okno.log.size(), p.pokazane);  // pictures only, no cell enabled or disabled
        EXPECT_EQ(stan(), "000000000 0");

        graj({1, 2, 3, 4, 5, 6, 7, 8, 9});
        EXPECT_EQ(okno.log.size(), p.pokazane);
        EXPECT_EQ(stan(), "000000000 0");

        nowa_gra();  // the pictures load now
        ruch(5);
        EXPECT_EQ(stan(), "nnnnonnnn x");
        sprawdz_okno();
    }
}

TEST_F(Gra, ResetFailingMidGameKeepsTheGame)
{
    struct {
        const char* opis;
        int pole_do_bledu;
        bool tura_do_bledu;
    } przypadki[] = {
        {"an empty cell fails", 5, false},
        {"the indicator fails", 0, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        nowa_gra();
        graj({1, 4, 9});
        okno.log.clear();
        okno.pole_do_bledu = p.pole_do_bledu;
        okno.tura_do_bledu = p.tura_do_bledu;

        EXPECT_THROW(nowa_gra(), Exception);
        EXPECT_EQ(stan(), "onnxnnnno x");
        EXPECT_EQ(aktywne(), "2 3 5 6 7 8");
        for (const auto& wpis : okno.log)
            EXPECT_EQ(wpis.rfind("pole ", 0), 0u) << wpis;  // only the pictures before the failure
        EXPECT_EQ(okno.pole[1], "nic");                     // pictures shown before the failure stay

        ruch(2);  // the game goes on
        EXPECT_EQ(stan(), "oxnxnnnno o");
    }
}

TEST_F(Gra, MoveFailingAtItsCellPictureChangesNothing)
{
    const std::vector<int> przebiegi[] = {{}, {1}};  // nought to move, then cross
    for (const auto& ruchy : przebiegi) {
        SetUp();
        nowa_gra();
        graj(ruchy);
        const char kto = gracz;
        SCOPED_TRACE(std::string("mover ") + kto);
        const std::string przed = stan();
        okno.log.clear();
        okno.pole_do_bledu = 1;

        EXPECT_THROW(ruch(5), Exception);
        EXPECT_TRUE(okno.log.empty());
        EXPECT_EQ(stan(), przed);
        EXPECT_TRUE(okno.aktywne[5]);

        ruch(5);  // the same cell can be tried again
        EXPECT_EQ(stan_pola5, kto);
        sprawdz_okno();
    }
}

TEST_F(Gra, MoveFailingAtTheIndicatorKeepsTheMarkAndSkipsTheCheck)
{
    nowa_gra();
    graj({1, 4, 2, 5});
    okno.log.clear();
    okno.tura_do_bledu = true;

    EXPECT_THROW(ruch(3), Exception);  // this move makes the top row
    EXPECT_EQ(okno.log, (std::vector<std::string>{"pole 3 o"}));
    EXPECT_EQ(stan(), "oooxxnnnn x");
    EXPECT_TRUE(okno.aktywne[3]);  // still enabled, but refused
    EXPECT_EQ(okno.tura, "osmall");
    EXPECT_TRUE(okno.komunikaty.empty());

    okno.log.clear();
    ruch(3);
    EXPECT_TRUE(okno.log.empty());

    ruch(6);  // cross moves; its check covers the whole board
    EXPECT_EQ(okno.komunikaty, (std::vector<std::pair<std::string, std::string>>{{krzyzyk, "Koniec gry"}}));
    EXPECT_EQ(stan(), "oooxxxnnn o");
}

}  // namespace
