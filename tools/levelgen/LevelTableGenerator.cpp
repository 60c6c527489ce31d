// Writes the built-in level table (96 rows, every key in every row) from the table's rules into the C++ source the
// remote-configuration record's constructor reads, and prints the table by block for a person to check.
#include <array>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gameplay/SurfacePictureType.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBlocks = 12;
constexpr int kBlockSize = 8;
constexpr int kRows = kBlocks * kBlockSize;
constexpr int kBlocksWithBonus = 10;
constexpr std::array<int, kBlocks> kBlockStars{0, 15, 30, 45, 60, 80, 100, 120, 140, 170, 200, 250};
// The one regular row whose stars are not its block's: it joins the 30-star group from the 170-star block.
constexpr int kStrayRow = 75;
constexpr int kStrayStars = 30;

// Open choices, cycled over the regular rows in table order (r = the row's place among the regular rows).
const std::array<const char*, 4> kRegularCustomers{"Unicorn", "Police", "Ugly", "Hipster"};
const std::array<const char*, 5> kThemes{"Second", "Third", "Fourth", "Fifth", "First"};
const std::array<const char*, 6> kSurfaces{"Light", "Brown", "Pink", "Dark", "Gold", "Green"};
// The first regular rows carry the pictures the game ships drawn, in the shipped table's order.
const std::array<const char*, 5> kShippedRegularPictures{"IceCream", "Heart", "Tulip", "Rosetta", "Smile1"};
// Bonus pictures by customer, in the order their rows come.
const std::array<const char*, 5> kLamberjackPictures{"Honeycomb", "Tree", "Acorn", "Mushroom", "Squirrel"};
const std::array<const char*, 6> kVampirePictures{"Bat", "Ghost", "Skull", "Witch", "\u0421astle", "Moon"};
const std::array<const char*, 9> kStickPictures{"Stick9", "Stick1", "Stick2", "Stick3", "Stick4",
                                                "Stick5", "Stick6", "Stick7", "Stick8"};

enum class Kind { Regular, Lamberjack, Vampire, Stick };

bool IsBonusRow(int row) {
    const int place = row % kBlockSize;
    return row / kBlockSize < kBlocksWithBonus && (place == 2 || place == 6);
}

// Bonus rows counted in table order: the first ten alternate the two costumed customers; of the next ten the
// second is one more vampire and the others are the stick levels.
Kind BonusKind(int bonusIndex) {
    if (bonusIndex < 10) return bonusIndex % 2 == 0 ? Kind::Lamberjack : Kind::Vampire;
    return bonusIndex == 11 ? Kind::Vampire : Kind::Stick;
}

std::string Path(int number) { return "Path" + std::to_string(number); }

Json Tools(bool withStick) {
    Json tools = Json::array({{{"toolType", "Liquid"}, {"moveType", "FingerMove"}}});
    if (withStick) tools.push_back({{"toolType", "Stick"}, {"moveType", "Gestures"}});
    return tools;
}

Json Row(int needStars, const std::string& customer, const std::string& picture, const std::string& theme,
         const std::string& surface, const std::string& key, bool isBonus, bool withStick, bool isDecoratable,
         int sprinkle, int pitcher, int cup) {
    Json row;
    row["needStars"] = needStars;
    row["characterType"] = customer;
    row["surfacePictureType"] = picture;
    row["themeType"] = theme;
    row["surfaceType"] = surface;
    row["keyTrajectoryType"] = key;
    row["tools"] = Tools(withStick);
    row["isBonus"] = isBonus;
    row["isDecoratable"] = isDecoratable;
    row["sprinkleType"] = sprinkle;
    row["isCustomPitcher"] = pitcher != 0;
    row["customPitcherType"] = pitcher;
    row["isCustomCup"] = cup != 0;
    row["customCupType"] = cup;
    return row;
}

struct Table {
    std::vector<Json> rows;
    std::vector<std::string> kinds;  // for the print
};

Table Build() {
    Table table;
    int regular = 0, bonus = 0, lamberjack = 0, vampire = 0, stick = 0;
    for (int row = 0; row < kRows; ++row) {
        const int stars = row == kStrayRow ? kStrayStars : kBlockStars[row / kBlockSize];
        if (!IsBonusRow(row)) {
            const int r = regular++;
            // Picture filled in below; the decoration stage is skipped only on the very first level.
            table.rows.push_back(Row(stars, kRegularCustomers[r % 4], "", kThemes[r % 5], kSurfaces[r % 6],
                                     Path((r + 1) % 10 + 1), false, false, row != 0, 1 + (r + 1) % 4, 0, 0));
            table.kinds.push_back("regular");
            continue;
        }
        const int k = bonus++;
        const std::string key = Path((2 * k + 9) % 10 + 1);
        switch (BonusKind(k)) {
            case Kind::Lamberjack:
                table.rows.push_back(Row(stars, "Corvessa_Lamberjack", kLamberjackPictures[lamberjack++], "Six",
                                         "Pancake", key, true, false, true, 6, 11, 10));
                table.kinds.push_back("lamberjack");
                break;
            case Kind::Vampire:
                table.rows.push_back(Row(stars, "Corvessa_Vampire", kVampirePictures[vampire++], "Seven", "Dark_red",
                                         key, true, false, true, 54, 12, 11));
                table.kinds.push_back("vampire");
                break;
            case Kind::Stick: {
                const int s = stick++;
                table.rows.push_back(Row(stars, "Unicorn", kStickPictures[s], kThemes[s % 5], kSurfaces[(s + 1) % 6],
                                         key, true, true, false, 1, 0, 0));
                table.kinds.push_back("stick");
                break;
            }
            case Kind::Regular:
                break;
        }
    }

    // The rows the table states outright win over the cycles.
    table.rows[42]["keyTrajectoryType"] = "Path8";
    table.rows[75]["characterType"] = "Hipster";
    table.rows[75]["surfacePictureType"] = "Smile3";
    table.rows[95]["surfacePictureType"] = "Glasses";

    // Regular pictures: the shipped ones first, then every unused picture in the enumeration's order.
    std::set<std::string> used;
    for (const auto& row : table.rows) used.insert(row["surfacePictureType"].get<std::string>());
    for (const char* name : kShippedRegularPictures) used.insert(name);
    std::vector<std::string> pool(kShippedRegularPictures.begin(), kShippedRegularPictures.end());
    for (const auto& entry : Core::EnumEntries<SurfacePictureType>()) {
        const std::string name(entry.name);
        if (entry.value != SurfacePictureType::None && !used.count(name)) pool.push_back(name);
    }
    std::size_t next = 0;
    for (auto& row : table.rows) {
        if (row["surfacePictureType"].get<std::string>().empty()) row["surfacePictureType"] = pool.at(next++);
    }
    return table;
}

void Print(const Table& table) {
    for (int block = 0; block < kBlocks; ++block) {
        std::cout << "block " << block + 1 << " (stars " << kBlockStars[block] << ")\n";
        std::cout << "  pos stars kind        customer             picture      theme   surface  top key\n";
        for (int place = 0; place < kBlockSize; ++place) {
            const int i = block * kBlockSize + place;
            const Json& row = table.rows[i];
            std::cout << "  " << std::setw(3) << i << ' ' << std::setw(5) << row["needStars"].get<int>() << ' '
                      << std::left << std::setw(11) << table.kinds[i] << ' ' << std::setw(20)
                      << row["characterType"].get<std::string>() << ' ' << std::setw(12)
                      << row["surfacePictureType"].get<std::string>() << ' ' << std::setw(7)
                      << row["themeType"].get<std::string>() << ' ' << std::setw(8)
                      << row["surfaceType"].get<std::string>() << ' ' << std::right << std::setw(3)
                      << row["sprinkleType"].get<int>() << ' ' << row["keyTrajectoryType"].get<std::string>()
                      << (row["isDecoratable"].get<bool>() ? "" : "  no-decor")
                      << (row["tools"].size() > 1 ? "  stick" : "") << '\n';
        }
    }
}

void Write(const Table& table, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "// Generated by tools/levelgen from the level table's rules; rerun it instead of editing.\n"
           "#include \"game/levels/AdvertisingAbTestData.h\"\n\n"
           "// Twelve blocks of eight levels, one level per line.\n"
           "const char* const AdvertisingAbTestData::DefaultLevels5 = R\"json([\n";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        out << table.rows[i].dump(-1, ' ', false) << (i + 1 < table.rows.size() ? ",\n" : "\n");
    }
    out << "])json\";\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output .cpp>\n";
        return 2;
    }
    const Table table = Build();
    Write(table, argv[1]);
    Print(table);
    return 0;
}
