// The shipped faces in either colouring: the options' four-colour switch repoints every
// kind at once, a face without a four-colour twin keeps its own, and the catalogue loads
// with the faces the settings ask for.

#include <gtest/gtest.h>

#include <string>

#include "../progress/game_content_fixture.h"
#include "frame/options.h"
#include "game/card_data.h"
#include "support/suit_colour.h"

namespace {

class CardFaces : public WithGameScreens {
 protected:
  void TearDown() override {
    options().fourColour = 0;
    useFourColourFaces(false);
    WithGameScreens::TearDown();
  }
};

struct Ace {
  const char* what;
  int id;
  const char* usual;
  const char* fourColour;
};
// Hearts and spades have no four-colour twin: they show their own picture either way.
constexpr Ace kAces[] = {
    {"ace of hearts", 13, "red", "red"},
    {"ace of diamonds", 26, "red", "blue"},
    {"ace of clubs", 39, "black", "green"},
    {"ace of spades", 52, "black", "black"},
    {"magic ace of diamonds", 326, "red", "blue"},
    {"magic ace of clubs", 339, "black", "green"},
};

TEST_F(CardFaces, TheSwitchRecoloursEverySuitAtOnceAndBack) {
  for (const bool fourColour : {false, true, false}) {
    if ((options().fourColour != 0) != fourColour) options().switchFourColour();
    for (const Ace& ace : kAces) {
      SCOPED_TRACE(std::string(ace.what) + (fourColour ? " in four colours" : " in two"));
      const CardDataPtr kind = getCardDataById(ace.id);
      ASSERT_TRUE(kind);
      EXPECT_EQ(harness::aceSignColour(*kind), fourColour ? ace.fourColour : ace.usual);
    }
  }
}

// At start the settings are read before the catalogue: it must come up in their colours.
TEST_F(CardFaces, TheCatalogueLoadsInTheColoursTheSettingsAskFor) {
  options().fourColour = 1;
  loadCardCatalogue();
  EXPECT_TRUE(fourColourFacesInUse());
  for (const Ace& ace : kAces) {
    SCOPED_TRACE(ace.what);
    const CardDataPtr kind = getCardDataById(ace.id);
    ASSERT_TRUE(kind);
    EXPECT_EQ(harness::aceSignColour(*kind), ace.fourColour);
  }
}

}  // namespace
