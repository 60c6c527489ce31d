// InMemoryKeyValueStorage: a dictionary with the dictionary's own rules, and nothing to save.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/errors/Exception.h"
#include "framework/storage/InMemoryKeyValueStorage.h"

using Modules::Quarrin::Storage::InMemoryKeyValueStorage;

TEST(InMemoryKeyValueStorage, HasTheDictionarysRules) {
    InMemoryKeyValueStorage storage;
    storage.Set("k", "1");
    // Setting an existing key overwrites its value and adds no entry, so the count stays 1.
    storage.Set("k", "2");
    EXPECT_EQ(storage.Get("k"), "2");
    EXPECT_EQ(storage.Count(), 1u);
    std::optional<std::string> value;
    EXPECT_TRUE(storage.TryGetValue("k", value));
    EXPECT_EQ(value, "2");
    EXPECT_FALSE(storage.TryGetValue("absent", value));
    // A failed lookup clears the output, so the \"2\" from the previous call cannot be mistaken
    // for a result.
    EXPECT_EQ(value, std::nullopt);
    try {
        storage.Get("absent");
        ADD_FAILURE();
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "The given key 'absent' was not present in the dictionary.");
    }
    // Must be harmless: the entry is still there to be removed afterwards.
    storage.Save();
    EXPECT_TRUE(storage.Remove("k"));
    // Removing an absent key answers false instead of throwing, unlike Get.
    EXPECT_FALSE(storage.Remove("k"));
    EXPECT_FALSE(storage.ContainsKey("k"));
}
