#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include "platform/core/Format.h"

namespace platform {
namespace {

std::string KeyNumber(int i) {
    return Format("key{0}", i);
}

// Sizes on both sides of the point where an object starts to hash its keys, and of the times that its table grows.
TEST(JsonTest, AnObjectOfAnySizeKeepsTheOrderOfItsKeysAndFindsEach) {
    for (const int size : {0, 1, 8, 9, 10, 32, 33, 1'000}) {
        Json object = Json::Object();
        for (int i = 0; i < size; ++i) object.Set(KeyNumber(i), i);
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
        EXPECT_EQ(again.Find(KeyNumber(size - 1)), size > 0 ? &again.Items().back() : nullptr) << size;
    }
}

}  // namespace
}  // namespace platform
