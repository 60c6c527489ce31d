/*
 * Exercises the name tables that BREWDOCK_ENUM_MEMBERS and BREWDOCK_ENUM_NAMES attach to an enum,
 * and the functions that read them. The enums in EnumTestTypes supply different shapes: signed and
 * unsigned underlying types, gaps, shared values, a nested enum, flags and a long list. The tests
 * go from value to text and back, then through format strings, the throwing parse and the flag
 * operators. Part of the table access is checked with static_assert, so those lookups must stay
 * usable in constant expressions. Expected texts and error messages are compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "core/errors/Exception.h"
#include "core/text/Format.h"

using namespace Core;

namespace EnumTestTypes {

// The underlying type is int, and the expectations rely on that: eight hex digits for "X", the
// Int32 overflow message, and acceptance of negative numbers. It carries no flags marker, so it is
// the plain case beside AdModule.
enum class GameState { None = 0, Menu = 1, LaunchLevel = 2, CoffeeDraw = 3 };
BREWDOCK_ENUM_MEMBERS(GameState, None, Menu, LaunchLevel, CoffeeDraw)

// Members whose runtime names differ from the identifiers, one starting with a Cyrillic capital.
enum class Cup : uint8_t { Classic = 0, Castle = 1, Mug = 2, Tall = 50 };
BREWDOCK_ENUM_NAMES(Cup, {Cup::Classic, "Classic"}, {Cup::Castle, "\u0421astle"}, {Cup::Mug, "Mug"},
                    {Cup::Tall, "Tall"})

enum class AdModule { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };
// The nonzero members are single bits and zero has a name, so combinations can be split back into
// names. Bit 8 is left unnamed, and the number fallback is tested with it.
BREWDOCK_ENUM_MEMBERS(AdModule, None, RewardedVideo, Interstitial, Banner)
BREWDOCK_ENUM_FLAGS(AdModule)

enum class Level : int8_t { Low = -2, Zero = 0, High = 100 };
// A signed byte with a negative member covers sign handling and the narrow range: -128 is a valid
// value without a name, while 200 and -129 do not fit at all.
BREWDOCK_ENUM_MEMBERS(Level, Low, Zero, High)

// Two names for one value: the first declared is the one printed.
enum class Alias { First = 1, Second = 1, Other = 2 };
// Both names stay in the table, so EnumCount gives 3 and "Second" still parses, to the value 1 it
// shares with First.
BREWDOCK_ENUM_MEMBERS(Alias, First, Second, Other)

struct Holder {
    enum class Nested { A = 1, B = 2 };
};
// The macro stands outside the struct and takes the qualified type, yet the stored names are the
// bare members: B prints as "B", without Holder or Nested in front.
BREWDOCK_ENUM_MEMBERS(Holder::Nested, A, B)

enum class Picture {
    // There are no initialisers, so a member's value equals the number in its name and also its
    // position. The check that entry 150 is P150 depends on this; inserting or reordering members
    // breaks it.
    P000,
    P001,
    P002,
    P003,
    P004,
    P005,
    P006,
    P007,
    P008,
    P009,
    P010,
    P011,
    P012,
    P013,
    P014,
    P015,
    P016,
    P017,
    P018,
    P019,
    P020,
    P021,
    P022,
    P023,
    P024,
    P025,
    P026,
    P027,
    P028,
    P029,
    P030,
    P031,
    P032,
    P033,
    P034,
    P035,
    P036,
    P037,
    P038,
    P039,
    P040,
    P041,
    P042,
    P043,
    P044,
    P045,
    P046,
    P047,
    P048,
    P049,
    P050,
    P051,
    P052,
    P053,
    P054,
    P055,
    P056,
    P057,
    P058,
    P059,
    P060,
    P061,
    P062,
    P063,
    P064,
    P065,
    P066,
    P067,
    P068,
    P069,
    P070,
    P071,
    P072,
    P073,
    P074,
    P075,
    P076,
    P077,
    P078,
    P079,
    P080,
    P081,
    P082,
    P083,
    P084,
    P085,
    P086,
    P087,
    P088,
    P089,
    P090,
    P091,
    P092,
    P093,
    P094,
    P095,
    P096,
    P097,
    P098,
    P099,
    P100,
    P101,
    P102,
    P103,
    P104,
    P105,
    P106,
    P107,
    P108,
    P109,
    P110,
    P111,
    P112,
    P113,
    P114,
    P115,
    P116,
    P117,
    P118,
    P119,
    P120,
    P121,
    P122,
    P123,
    P124,
    P125,
    P126,
    P127,
    P128,
    P129,
    P130,
    P131,
    P132,
    P133,
    P134,
    P135,
    P136,
    P137,
    P138,
    P139,
    P140,
    P141,
    P142,
    P143,
    P144,
    P145,
    P146,
    P147,
    P148,
    P149,
    P150,
    P151,
    P152,
    P153,
    P154,
    P155,
    P156,
    P157,
    P158,
    P159
};
// This list has to repeat the enum in the same order, since EnumCount must be 160 and entry 150
// must be P150. It also shows that the macro copes with 160 names after the type.
BREWDOCK_ENUM_MEMBERS(Picture, P000, P001, P002, P003, P004, P005, P006, P007, P008, P009, P010, P011, P012, P013, P014,
                      P015, P016, P017, P018, P019, P020, P021, P022, P023, P024, P025, P026, P027, P028, P029, P030,
                      P031, P032, P033, P034, P035, P036, P037, P038, P039, P040, P041, P042, P043, P044, P045, P046,
                      P047, P048, P049, P050, P051, P052, P053, P054, P055, P056, P057, P058, P059, P060, P061, P062,
                      P063, P064, P065, P066, P067, P068, P069, P070, P071, P072, P073, P074, P075, P076, P077, P078,
                      P079, P080, P081, P082, P083, P084, P085, P086, P087, P088, P089, P090, P091, P092, P093, P094,
                      P095, P096, P097, P098, P099, P100, P101, P102, P103, P104, P105, P106, P107, P108, P109, P110,
                      P111, P112, P113, P114, P115, P116, P117, P118, P119, P120, P121, P122, P123, P124, P125, P126,
                      P127, P128, P129, P130, P131, P132, P133, P134, P135, P136, P137, P138, P139, P140, P141, P142,
                      P143, P144, P145, P146, P147, P148, P149, P150, P151, P152, P153, P154, P155, P156, P157, P158,
                      P159)

}  // namespace EnumTestTypes

using namespace EnumTestTypes;

TEST(EnumNames, NamesAndValuesMapBothWays) {
    EXPECT_EQ(EnumName(GameState::Menu), "Menu");
    EXPECT_EQ(EnumName(Cup::Castle), "\u0421astle");
    // The literal is in two pieces because a hex escape takes in all hex digits that follow.
    // Written as one, the a of "astle" would become part of \xA1.
    EXPECT_EQ(EnumName(Cup::Castle),
              "\xD0\xA1"
              "astle");  // the UTF-8 bytes of the Cyrillic capital es
    EXPECT_EQ(EnumName(Holder::Nested::B), "B");
    EXPECT_EQ(EnumName(Alias::Second), "First");
    // The last member of the longest list shows that the table reaches its end.
    EXPECT_EQ(EnumName(Picture::P159), "P159");

    GameState state = GameState::None;
    EXPECT_TRUE(TryParseEnum("CoffeeDraw", state));
    EXPECT_EQ(state, GameState::CoffeeDraw);
    Cup cup = Cup::Classic;
    EXPECT_TRUE(TryParseEnum("\u0421astle", cup));
    EXPECT_EQ(cup, Cup::Castle);
    EXPECT_FALSE(TryParseEnum("Castle", cup));  // the Latin spelling is another name
    EXPECT_EQ(cup, Cup::Classic);               // a failed parse leaves the default value
    // Nested has no member with value 0, so the starting value differs from A and the comparison
    // below can succeed only if the parse wrote to it.
    Holder::Nested nested{};
    EXPECT_TRUE(TryParseEnum("A", nested));
    EXPECT_EQ(nested, Holder::Nested::A);
    Alias alias{};
    EXPECT_TRUE(TryParseEnum("Second", alias));
    EXPECT_EQ(alias, Alias::First);
}

// EnumName falls back to the decimal number, so it returns text for undefined values too.
// GetEnumName returns an empty string for them, which lets a caller tell the two situations apart.
TEST(EnumNames, UndefinedValuesPrintTheirNumber) {
    EXPECT_EQ(EnumName(static_cast<GameState>(42)), "42");
    EXPECT_EQ(EnumName(static_cast<GameState>(-7)), "-7");
    // Cup and Level are stored in character-sized integers, so the value must be printed as
    // digits: 200 and -128, not one character.
    EXPECT_EQ(EnumName(static_cast<Cup>(200)), "200");
    EXPECT_EQ(EnumName(static_cast<Level>(-128)), "-128");
    EXPECT_EQ(GetEnumName(static_cast<GameState>(42)), "");
    EXPECT_FALSE(IsDefined(static_cast<GameState>(42)));
    EXPECT_TRUE(IsDefined(Level::Low));
}

TEST(EnumNames, ParsingFollowsEnumTryParse) {
    const struct {
        const char* text;
        bool ignoreCase;
        bool ok;
        // The expected underlying value, which is 0 in the failing rows because a failed parse
        // resets the output. "Menu, LaunchLevel" gives 1 | 2 = 3, the value of CoffeeDraw.
        int value;
    } cases[] = {
        {"Menu", false, true, 1},
        {"  Menu  ", false, true, 1},
        {"menu", false, false, 0},
        {"menu", true, true, 1},
        {"LAUNCHLEVEL", true, true, 2},
        {"3", false, true, 3},
        {"42", false, true, 42},  // a number is kept even when no member has it
        {" -1 ", false, true, -1},
        {"+2", false, true, 2},
        {"Menu, LaunchLevel", false, true, 3},  // names joined by commas are OR-ed, flags or not
        {"Menu,LaunchLevel", false, true, 3},
        {"Menu,", false, false, 0},
        {",Menu", false, false, 0},
        {"Menu,,LaunchLevel", false, false, 0},
        {"1a", false, false, 0},
        {"Men", false, false, 0},
        {"", false, false, 0},
        {"   ", false, false, 0},
        {"2147483648", false, false, 0},  // outside the underlying int
    };
    for (const auto& c : cases) {
        // Starting from 3 rather than 0 makes the failing rows meaningful: they expect 0, so the
        // parse must have overwritten the variable and not merely returned false.
        GameState state = GameState::CoffeeDraw;
        EXPECT_EQ(TryParseEnum(c.text, state, c.ignoreCase), c.ok) << c.text;
        EXPECT_EQ(ToUnderlying(state), c.value) << c.text;
    }
    Cup cup{};
    // The text starts with the small Cyrillic es, U+0441, and has to match the capital U+0421, so
    // folding only ASCII letters would not be enough.
    EXPECT_TRUE(TryParseEnum("\u0441ASTLE", cup, true));  // ignoring case works for Cyrillic too
    EXPECT_EQ(cup, Cup::Castle);
    Level level{};
    // 200 would fit an int but exceeds 127, the top of int8_t. The range check therefore follows
    // the enum's own underlying type.
    EXPECT_FALSE(TryParseEnum("200", level));
    EXPECT_TRUE(TryParseEnum("-2", level));
    EXPECT_EQ(level, Level::Low);
}

// ParseEnum reports the reason for a failure through the exception type and message: unknown name,
// blank text or number out of range. ADD_FAILURE after a call catches the case where nothing is
// thrown and lets the later cases still run.
TEST(EnumNames, ParseEnumThrowsTheRuntimesErrors) {
    EXPECT_EQ(ParseEnum<GameState>("LaunchLevel"), GameState::LaunchLevel);
    try {
        // The message must quote the text as passed, leading space included, although parsing
        // ignores surrounding spaces when it matches names.
        ParseEnum<GameState>(" Coffee");
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Requested value ' Coffee' was not found.");
    }
    try {
        ParseEnum<GameState>(" ");
        ADD_FAILURE();
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Must specify valid information for parsing in the string.");
        EXPECT_EQ(error.ParamName(), "value");
    }
    try {
        ParseEnum<GameState>("9999999999");
        ADD_FAILURE();
    } catch (const OverflowException& error) {
        EXPECT_EQ(error.Message(), "Value was either too large or too small for an Int32.");
    }
    try {
        // -129 is one below the int8_t minimum of -128. The message names the signed byte here,
        // where GameState's says Int32, so the wording depends on the underlying type.
        ParseEnum<Level>("-129");
        ADD_FAILURE();
    } catch (const OverflowException& error) {
        EXPECT_EQ(error.Message(), "Value was either too large or too small for a signed byte.");
    }
}

TEST(EnumNames, FlagsCombineAndPrintAsTheRuntimeDoes) {
    const struct {
        AdModule value;
        const char* text;
    } cases[] = {
        {AdModule::None, "None"},
        {AdModule::Banner, "Banner"},
        {AdModule::RewardedVideo | AdModule::Banner, "RewardedVideo, Banner"},
        {AdModule::Banner | AdModule::Interstitial | AdModule::RewardedVideo, "RewardedVideo, Interstitial, Banner"},
        {static_cast<AdModule>(8), "8"},
        {static_cast<AdModule>(9), "9"},  // a set bit without a name prints the number
    };
    // Every row goes both ways. 1 | 4 = 5 prints "RewardedVideo, Banner", which parses back to 5,
    // and "9" returns as a number. Names come out in ascending bit order, whatever the order of
    // the operands.
    for (const auto& c : cases) {
        EXPECT_EQ(EnumName(c.value), c.text);
        AdModule parsed{};
        EXPECT_TRUE(TryParseEnum(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.value) << c.text;
    }
    AdModule modules = AdModule::RewardedVideo;
    modules |= AdModule::Banner;
    EXPECT_TRUE(HasFlag(modules, AdModule::Banner));
    EXPECT_FALSE(HasFlag(modules, AdModule::Interstitial));
    // Asking for a zero flag is true for any value, because (5 & 0) == 0.
    EXPECT_TRUE(HasFlag(modules, AdModule::None));
    // 5 prints as two names but is not itself a member, so IsDefined is false for a valid
    // combination of flags.
    EXPECT_FALSE(IsDefined(modules));
    // Clearing a bit: 5 & ~1 leaves 4, which is Banner.
    EXPECT_EQ(modules & ~AdModule::RewardedVideo, AdModule::Banner);
    AdModule parsed{};
    EXPECT_TRUE(TryParseEnum("Banner, RewardedVideo", parsed));
    EXPECT_EQ(parsed, modules);
    static_assert(IsFlagsEnum<AdModule>() && !IsFlagsEnum<GameState>());
}

TEST(EnumNames, FormatStringsOfEnumToString) {
    EXPECT_EQ(EnumToString(GameState::Menu, "G"), "Menu");
    EXPECT_EQ(EnumToString(GameState::Menu, "D"), "1");
    // Hex output is padded to the size of the underlying type: eight digits for an int, two for
    // the uint8_t of Cup, where 50 is 0x32. The lower-case "x" below still gives capital digits.
    EXPECT_EQ(EnumToString(GameState::Menu, "X"), "00000001");
    EXPECT_EQ(EnumToString(static_cast<GameState>(-1), "x"), "FFFFFFFF");
    EXPECT_EQ(EnumToString(Cup::Tall, "X"), "32");
    EXPECT_EQ(EnumToString(Level::Low, "d"), "-2");
    // "F" treats any enum as flags: 3 is Castle (1) and Mug (2) even though Cup is not a flags enum.
    EXPECT_EQ(EnumToString(static_cast<Cup>(3), "F"), "\u0421astle, Mug");
    // With "G" the split into names depends on the flags marker, which Cup lacks, so the undefined
    // 3 prints as a number.
    EXPECT_EQ(EnumToString(static_cast<Cup>(3), "G"), "3");
    try {
        EnumToString(GameState::Menu, "Q");
        ADD_FAILURE();
    } catch (const FormatException& error) {
        EXPECT_EQ(error.Message(), "Format String can be only 'G', 'g', 'X', 'x', 'F', 'f', 'D' or 'd'.");
    }
    // The format must be a single letter; a valid letter followed by a digit is refused as well.
    EXPECT_THROW(EnumToString(GameState::Menu, "G2"), FormatException);
    // Format hands the text after the colon to the enum formatting, and a bare {0} prints the
    // name.
    EXPECT_EQ(Format("{0}/{0:D}", Cup::Castle), "\u0421astle/1");
}

TEST(EnumNames, ValuesAndNamesComeInDeclarationOrder) {
    const std::vector<GameState> values(EnumValues<GameState>().begin(), EnumValues<GameState>().end());
    EXPECT_EQ(values, (std::vector<GameState>{GameState::None, GameState::Menu, GameState::LaunchLevel,
                                              GameState::CoffeeDraw}));
    // The index is the position in the declaration, not the value: Tall is found at 3 although its
    // value is 50.
    EXPECT_EQ(EnumNames<Cup>()[1], "\u0421astle");
    EXPECT_EQ(EnumNames<Cup>()[3], "Tall");
    // These checks run while compiling, so a lookup that stops being constexpr breaks the build
    // instead of failing a test.
    static_assert(EnumCount<Picture>() == 160);
    static_assert(EnumCount<Alias>() == 3);
    static_assert(EnumValues<Picture>()[150] == Picture::P150);
    static_assert(GetEnumName(GameState::LaunchLevel) == "LaunchLevel");
    static_assert(IsDefined(Cup::Tall) && !IsDefined(static_cast<Cup>(7)));
    static_assert(HasEnumNames<GameState> && !HasEnumNames<int>);
    EXPECT_EQ(EnumEntries<Cup>()[2].name, "Mug");
}
