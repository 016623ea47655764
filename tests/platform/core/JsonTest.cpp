/*
 * Checks how JSON objects keep and find their keys, and how parsing refuses bad text. Objects are
 * built in code, dumped and parsed again to compare both ways in; refusals are compared by their
 * message, which has to name the file, the place within it and the key.
 */
#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using support::RefusalOf;

std::string KeyNumber(int i) {
    return Format("key{0}", i);
}

// Sizes on both sides of the point where an object starts to hash its keys, and of the times that its table grows.
TEST(JsonTest, AnObjectOfAnySizeKeepsTheOrderOfItsKeysAndFindsEach) {
    for (const int size : {0, 1, 8, 9, 10, 32, 33, 1'000}) {
        Json object = Json::Object();
        for (int i = 0; i < size; ++i) object.Set(KeyNumber(i), i);
        // Setting a key that exists replaces its value in place: neither the size nor the order
        // may change.
        if (size > 0) object.Set(KeyNumber(size / 2), "replaced");

        ASSERT_EQ(object.Size(), static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            ASSERT_EQ(object.Keys()[i], KeyNumber(i)) << size;
            const Json* found = object.Find(KeyNumber(i));
            ASSERT_TRUE(found) << size << " " << i;
            EXPECT_EQ(*found, i == size / 2 ? Json("replaced") : Json(i)) << size << " " << i;
        }
        EXPECT_FALSE(object.Find(KeyNumber(size))) << size;
        EXPECT_FALSE(object.Find("")) << size;

        const Json again = Json::Parse(object.Dump());
        EXPECT_EQ(again, object) << size;
        // Find must return the very item in the list and not a copy, hence the comparison of
        // addresses. For size 0 the key is "key-1", which is not there.
        EXPECT_EQ(again.Find(KeyNumber(size - 1)), size > 0 ? &again.Items().back() : nullptr) << size;
    }
}

TEST(JsonTest, ParsingRefusesAKeyTwiceWithItsPlaceWhileCodeMayReplaceOne) {
    // With a hundred keys before it, the repeated one is also looked for in an object large enough
    // to hash them.
    std::string large = "{";
    for (int i = 0; i < 100; ++i) large += Format("\"{0}\": {1}, ", KeyNumber(i), i);
    large += R"("key7": 0})";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a": 1, "a": 2})", R"(file.json: the key "a" appears twice (keep one of them))"},
        {R"({"objects": [{"name": "Box", "components": [{"type": "Rigidbody"}], "components": []}]})",
         R"(file.json: objects[0]: the key "components" appears twice)"},
        {R"([{"at": 1}, {"at": 2, "control": "<Keyboard>/w", "at": 3}])", R"(file.json: [1]: the key "at" appears)"},
        {R"({"a": {"b": [0, {"c": {}, "c": []}]}})", R"(file.json: a.b[1]: the key "c")"},
        {large, R"(file.json: the key "key7" appears twice)"},
    };
    for (const auto& [text, message] : cases) {
        // Some of the expected texts are just the beginning of the message, so a substring is
        // enough.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, RefusalOf([&] { Json::Parse(text, "file.json"); }));
    }

    // The same key in two objects is no repetition.
    EXPECT_EQ(Json::Parse(R"([{"at": 1}, {"at": 2}])").Size(), 2u);
    // Code that builds an object may name a key twice, and the last value wins.
    const Json built = Json::Object({{"a", 1}, {"a", 2}});
    EXPECT_EQ(built.Size(), 1u);
    EXPECT_EQ(built["a"], Json(2));
}

TEST(JsonTest, ARefusalShowsEveryCharacterOfItsCulprit) {
    // The length of 9 is given because the text contains a zero character, at which a plain
    // literal would end.
    const ContentError error(Format("unknown type \"{0}\"", std::string("Tru\0ck\n\x1f\x7f", 9)));
    EXPECT_EQ(std::string(error.what()), R"(unknown type "Tru\u0000ck\n\u001f\u007f")");
    // The escape in the text becomes a real zero character in the key, and the message has to
    // write it as an escape again.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, R"(the key "a\u0000b")",
                        RefusalOf([] { Json::Parse(R"({"a\u0000b": 1, "a\u0000b": 2})"); }));
}

}  // namespace
}  // namespace platform
