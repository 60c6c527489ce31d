// A customer's face follows its states: the state's still textures go on the face parts it has, animated parts
// cycle their frames in order from the first (or at random) with each frame's delay, parts without a renderer
// and animations without frames are skipped, and a kind without faces keeps its own.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/cafe/characters/CharacterEmotionsController.h"
#include "tests/game/cafe/CustomerRig.h"

namespace {

using namespace CustomerTests;
using Part = CharacterEmotionObjectType;
using State = CharacterStateType;
using Settings = CharacterEmotionsSettings;

Ref<Engine::Texture2D> Texture(const char* name) {
    auto texture = Engine::Object::Create<Engine::Texture2D>(2, 2);
    texture->SetName(name);
    return texture;
}

class CustomerFace : public ::testing::Test {
protected:
    // The textures and the rig are initialised before this body runs. The settings are entered for
    // the Police kind before the customer is made, and the tests below rely on that customer using
    // them.
    CustomerFace() {
        settings = Engine::ScriptableObject::CreateInstance<Settings>();
        // The second entry names no face part; it must be passed over without keeping the frown
        // off the mouth.
        settings->emotionsSettings[State::Bow] = {{Part::Mouth, frown}, {Part::None, frown}};
        Settings::CharacterEmotionAnimationSettings blink{Part::Eyes, {}, false};
        // Open lasts 0.5 s and closed 0.1 s, both fixed delays, so a full blink takes 0.6 s.
        blink.spritesSettings = {{open, false, 0.5f, {}}, {closed, false, 0.1f, {}}};
        // An animation without frames, so Idle has two entries but starts only one.
        Settings::CharacterEmotionAnimationSettings empty{Part::Brows, {}, false};
        settings->emotionsAnimations[State::Idle] = {blink, empty};
        rig.data->charactersEmotions[CharacterType::Police] = settings;
        customer = rig.Customer();
        face = customer->GetComponent<CharacterEmotionsController>();
    }
    Ref<Engine::Texture> Shown(Part part) const { return face->emotionsObjects.at(part)->material()->mainTexture(); }

    CustomerRig rig;
    Ref<Engine::Texture2D> frown = Texture("frown"), open = Texture("open"), closed = Texture("closed");
    Ref<Settings> settings;
    Ref<Character> customer;
    Ref<CharacterEmotionsController> face;
};

TEST_F(CustomerFace, AStatesStillTexturesGoOnTheFacePartsItHas) {
    customer->SetCharacterState(State::Bow);
    EXPECT_EQ(Shown(Part::Mouth), frown);
    // Bow has still textures only, so nothing is left playing.
    EXPECT_TRUE(face->PlayingAnimations().empty());
}

TEST_F(CustomerFace, AnimatedPartsCycleTheirFramesInOrderWithEachFramesDelay) {
    customer->SetCharacterState(State::Idle);
    ASSERT_EQ(face->PlayingAnimations().size(), 1u);  // the brows have no frames
    EXPECT_EQ(face->PlayingAnimations()[0].currentTextureIndex, 0);
    EXPECT_EQ(Shown(Part::Eyes), open);
    // 0.52 s is just past the open frame's 0.5 s. A further 0.12 s outlasts the closed frame's 0.1
    // s and wraps round to the first frame, well before that one is due to change again.
    CustomerRig::Seconds(0.52f);
    EXPECT_EQ(Shown(Part::Eyes), closed);
    CustomerRig::Seconds(0.12f);
    EXPECT_EQ(Shown(Part::Eyes), open);
    // Walk has no animations in these settings, so entering it stops the blink.
    customer->SetCharacterState(State::Walk);
    EXPECT_TRUE(face->PlayingAnimations().empty());
}

TEST_F(CustomerFace, ARandomSequenceAndRandomDelaysStayWithinTheirFramesAndRange) {
    Settings::PlayingAnimationSettings part;
    // The fixed delay is 0 in both frames, so a delay between 0.2 and 0.4 can only come from the
    // random range.
    part.settings = {{open, true, 0.0f, {0.2f, 0.4f}}, {closed, true, 0.0f, {0.2f, 0.4f}}};
    part.isRandomSequence = true;
    // The picks are random, so each of the 20 rounds checks bounds and not exact values.
    for (int i = 0; i < 20; ++i) {
        part.SwitchImage();
        EXPECT_GE(part.currentTextureIndex, 0);
        EXPECT_LT(part.currentTextureIndex, 2);
        EXPECT_GE(part.currentDelay, 0.2f);
        EXPECT_LE(part.currentDelay, 0.4f);
        EXPECT_TRUE(part.IsPlaying());
        // 0.5 s is longer than the longest possible delay of 0.4 s, so one update always ends the
        // frame.
        part.Update(0.5f);
        EXPECT_FALSE(part.IsPlaying());
    }
}

TEST_F(CustomerFace, AKindWithoutFacesKeepsItsOwn) {
    auto other = rig.Customer(CharacterType::Unicorn);
    auto otherFace = other->GetComponent<CharacterEmotionsController>();
    // Taken before the state change, as the face must still show this same texture afterwards.
    const auto before = otherFace->emotionsObjects.at(Part::Mouth)->material()->mainTexture();
    other->SetCharacterState(State::Bow);
    EXPECT_EQ(otherFace->emotionsObjects.at(Part::Mouth)->material()->mainTexture(), before);
    // The kind has no settings at all, which is why Bow leaves the mouth alone.
    EXPECT_FALSE(otherFace->EmotionsSettings());
}

TEST_F(CustomerFace, ADisabledFaceStopsFollowing) {
    // Only the face is disabled; the customer still enters Bow, which would otherwise put the
    // frown on its mouth.
    face->SetEnabled(false);
    customer->SetCharacterState(State::Bow);
    EXPECT_NE(Shown(Part::Mouth), frown);
}

}  // namespace
