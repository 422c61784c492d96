/*
 * Tests Text, which turns a string into one Letter per character that has a glyph in the font.
 * Each letter is handed to the current state, and the tests follow it through positioning,
 * rebuilding on a new string, destroying and recreating, colour copying and the brightness ramp.
 * They also cover removal together with the owning text, and real drawing. The fixture takes a
 * renderer and window from DisplayTest and makes a TestState the current state, so the letters
 * have somewhere to go and pixels can be read back.
 */
#include "text/Text.h"

#include "app/Game.h"
#include "core/Keyboard.h"
#include "support/Display.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TestState.h"
#include "text/Letter.h"

#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <algorithm>

using Lines = std::vector<std::string>;

class TextTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        state = new TestState(&keys, &render, window, &journal);
        Game::SetState(state);
    }
    void TearDown() override {
        delete state;
        Game::SetState(nullptr);
        DisplayTest::TearDown();
    }
    // A glyph's width at size 100, against which the letter spacing is checked.
    static float GlyphWidth(char c) { return Graphics::GetChar(FONT_SANS, c)->width; }

    Keyboard keys;
    std::vector<std::string> journal;
    TestState* state = nullptr;
};

TEST_F(TextTest, LettersPlacedOneGlyphWidthApart) {
    for (int size : {100, 50}) {
        Text* text = new Text(Vector{100, 50, 0}, "AB", FONT_SANS, size);
        const std::vector<Letter*>& letters = text->GetLetters();
        ASSERT_EQ(letters.size(), 2u);
        // Size is a percentage: 50 halves the glyph's scale and the advance to the next letter.
        const float scale = size * 0.01f;
        EXPECT_EQ(letters[0]->GetPos().x, 100);
        EXPECT_EQ(letters[0]->GetPos().y, 50);
        // The expected x is computed in double and rounded once to float. At size 50 the second
        // letter sits half of A's width past 100.
        EXPECT_EQ(letters[1]->GetPos().x,
                  static_cast<float>(100 + size * static_cast<double>(GlyphWidth('A')) / 100));
        EXPECT_EQ(letters[1]->GetPos().y, 50);
        EXPECT_EQ(letters[0]->GetTransform()->scale.x, scale);
        EXPECT_EQ(letters[0]->GetTransform()->scale.z, scale);
        EXPECT_EQ(letters[0]->GetTexture(), Graphics::GetChar(FONT_SANS, 'A'));
        EXPECT_EQ(letters[1]->GetTexture(), Graphics::GetChar(FONT_SANS, 'B'));
        EXPECT_EQ(text->GetTexture(), nullptr) << "the text itself is never drawn";
        delete text;
    }
    // Two sizes with two letters each make 4 objects handed to the state.
    EXPECT_EQ(state->GetObjects().size(), 4u) << "every letter was handed to the state";
}

// An empty string makes nothing; a character without a glyph is left out, with a line.
TEST_F(TextTest, CharactersWithoutAGlyphAreLeftOut) {
    LogCapture log;
    const Text empty(Vector{0, 0, 0}, "", FONT_SANS, 100);
    EXPECT_TRUE(empty.GetLetters().empty());
    EXPECT_TRUE(state->GetObjects().empty());
    EXPECT_TRUE(log.Lines().empty());
    // The null has to be appended as a char, since a string literal would end at it. The null and
    // character 200 have no glyph.
    Text text(Vector{100, 50, 0}, std::string("A") + '\0' + "B" + static_cast<char>(200) + "C", FONT_SANS,
              100);
    EXPECT_EQ(log.Lines(), (Lines{"Texture error!", "Texture error!"}));
    const std::vector<Letter*>& letters = text.GetLetters();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1]->GetTexture(), Graphics::GetChar(FONT_SANS, 'B'));
    // A skipped character adds no advance, so B sits exactly one A width past the start.
    EXPECT_EQ(letters[1]->GetPos().x, static_cast<float>(100 + static_cast<double>(GlyphWidth('A'))))
        << "the next letter takes the missing one's place";
    EXPECT_EQ(state->GetObjects().size(), 3u);
}

TEST_F(TextTest, SetTextRebuildsOnlyForAnotherString) {
    Text text(Vector{10, 10, 0}, "AB", FONT_SANS, 100);
    const std::vector<Letter*> old = text.GetLetters();
    text.SetText("AB");
    // The same string keeps the same letter objects and queues nothing.
    EXPECT_EQ(text.GetLetters(), old);
    EXPECT_TRUE(state->PendingRemovals().empty());
    text.SetText("CD");
    EXPECT_EQ(text.GetText(), "CD");
    // Another string queues the two old letters for removal. The new ones appear in the text's
    // list right away, so after the pass the state holds just the two new letters.
    EXPECT_EQ(state->PendingRemovals().size(), 2u);
    state->RemoveDeleted();
    ASSERT_EQ(text.GetLetters().size(), 2u);
    EXPECT_EQ(text.GetLetters()[0]->GetTexture(), Graphics::GetChar(FONT_SANS, 'C'));
    EXPECT_EQ(state->GetObjects().size(), 2u);
}

TEST_F(TextTest, DestroyThenCreateGivesTheSameLettersAnew) {
    Text text(Vector{10, 10, 0}, "Hi", FONT_SANS, 100);
    std::vector<float> places;
    for (const Letter* letter : text.GetLetters()) {
        places.push_back(letter->GetPos().x);
    }
    text.DestroyLetters();
    // DestroyLetters empties the text's list at once; the state keeps the letters until the pass.
    EXPECT_TRUE(text.GetLetters().empty());
    state->RemoveDeleted();
    EXPECT_TRUE(state->GetObjects().empty());
    text.CreateLetters();
    ASSERT_EQ(text.GetLetters().size(), 2u);
    // Recreated letters land at the same x places as before.
    EXPECT_EQ(text.GetLetters()[0]->GetPos().x, places[0]);
    EXPECT_EQ(text.GetLetters()[1]->GetPos().x, places[1]);
}

TEST_F(TextTest, LettersTakeTheTextsColourAtTheirNextUpdate) {
    Text text(Vector{10, 10, 0}, "A", FONT_SANS, 100);
    Letter* letter = text.GetLetters()[0];
    EXPECT_EQ(letter->GetColour().r, 0) << "black until its first update";
    EXPECT_EQ(letter->GetColour().a, 1);
    text.SetColour(Colour{1, 0, 0, 1});
    // SetColour alone leaves the letter unchanged; the letter copies the text's colour on its own
    // Update.
    EXPECT_EQ(letter->GetColour().r, 0);
    letter->Update();
    EXPECT_EQ(letter->GetColour().r, 1);
    EXPECT_EQ(letter->GetColour().g, 0);
    text.Update();
    letter->Update();
    // The text's Update has moved its own brightness off 1, yet the letter's stays at 1.
    EXPECT_EQ(letter->GetBrightness(), 1.0f) << "only the colour is copied";
}

TEST_F(TextTest, BrightnessRampsOverA204UpdateCycle) {
    Text text(Vector{10, 10, 0}, "", FONT_SANS, 100);
    text.Update();
    // The first update raises brightness from 1 by a step of 0.01.
    EXPECT_FLOAT_EQ(text.GetBrightness(), 1.01f);
    text.Update();
    EXPECT_NEAR(text.GetBrightness(), 1.0f, 1e-5) << "over 1: the ramp turns down";
    for (int i = 2; i < 204; ++i) {
        text.Update();
        // The bounds allow about one step beyond 0 and beyond 1 while the ramp turns.
        EXPECT_GT(text.GetBrightness(), -0.011f);
        EXPECT_LT(text.GetBrightness(), 1.011f);
    }
    // After 204 updates brightness is back to 1, within the drift of repeated float steps.
    EXPECT_NEAR(text.GetBrightness(), 1.0f, 1e-4);
    text.Update();
    EXPECT_GT(text.GetBrightness(), 1.0f) << "the cycle starts again upwards";
}

// A text removed takes its letters in the same pass; a state destroyed with texts, one of
// them waiting for removal, destroys each once (AddressSanitizer would see a second time).
TEST_F(TextTest, ATextsLettersGoWithIt) {
    Text* text = new Text(Vector{10, 10, 0}, "ABC", FONT_SANS, 100);
    state->AddObject(text);
    // The removal request covers the text, and its letters go with it in the same pass.
    state->RemoveObjectLater(text);
    state->RemoveDeleted();
    EXPECT_TRUE(state->GetObjects().empty());
    EXPECT_TRUE(state->PendingRemovals().empty());
    state->AddObject(new Text(Vector{10, 10, 0}, "ABC", FONT_SANS, 100));
    Text* older = new Text(Vector{10, 60, 0}, "XY", FONT_SANS, 100);
    state->AddObject(older);
    state->AddObject(new Text(Vector{10, 90, 0}, "Z", FONT_SANS, 100));
    state->RemoveObjectLater(older);
    LogCapture log;
    delete state;
    // Nulling the pointer makes the fixture's delete in TearDown do nothing.
    state = nullptr;
    EXPECT_EQ(log.Lines(), (Lines{"Deleting Objects"}));
}

TEST_F(TextTest, DrawnLettersShowTheStringWhereItWasPlaced) {
    glClear(GL_COLOR_BUFFER_BIT);
    Text text(Vector{100, 100, 0}, "II", FONT_SANS, 100);
    text.SetColour(Colour{0, 1, 0, 1});
    for (Letter* letter : text.GetLetters()) {
        letter->Update();
        // Each letter takes its colour through Update before it is drawn.
        render.Draw(letter, nullptr);
    }
    render.Flush();
    // green ink in the glyph boxes around both letters, nothing far away
    int inkNearFirst = 0, inkNearSecond = 0, inkElsewhere = 0;
    const float second = text.GetLetters()[1]->GetPos().x;
    for (int y = 70; y < 130; ++y) {
        for (int x = 80; x < 160; ++x) {
            const uint32_t pixel = ReadPixel(x, y);
            // A counted pixel has bits 16 and up clear and bits 8 to 15 above 0x80.
            if ((pixel >> 8) > 0x80 && (pixel >> 16) == 0) {
                // A pixel counts toward a letter when it lies within 6 pixels of that letter's x.
                inkNearFirst += std::abs(x - 100) < 6;
                inkNearSecond += std::abs(x - second) < 6;
            }
        }
    }
    // Rows 200 to 299 are sampled every third pixel, well clear of the text, and every sample must
    // be 0.
    for (int y = 200; y < 300; y += 3) {
        for (int x = 0; x < 448; x += 3) {
            inkElsewhere += ReadPixel(x, y) != 0;
        }
    }
    EXPECT_GT(inkNearFirst, 40);
    EXPECT_GT(inkNearSecond, 40);
    EXPECT_EQ(inkElsewhere, 0);
}
