/*
 * Checks the table that each record builds in its DescribeMembers, using the records of the shared
 * header and one local class with a nested enum. A table is fetched with TableOf, searched by name
 * or by kind, and its entries then read or write a live object through an untyped pointer. The
 * same descriptions drive the JSON writer, the factory that makes boxed values, and the enum name
 * lookups. Expected orders are spelled out in full, so adding or moving a registration in Rec or
 * BaseRec changes what these tests must expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Records.h"
#include "engine/json/JsonWriter.h"

namespace {

using namespace jsontest;
using engine::json::Describe;
using engine::json::MemberInfo;

// Flattens entries to their names so that one vector comparison checks content, count and order
// together.
std::vector<std::string> Names(const std::vector<const MemberInfo*>& members) {
    std::vector<std::string> names;
    for (const MemberInfo* m : members) names.push_back(m->name);
    return names;
}

TEST(MemberTable, lists_own_members_in_declaration_order_then_the_base) {
    const auto& table = engine::json::TableOf<Rec>();
    std::vector<std::string> all;
    std::vector<std::string> declaring;
    for (const MemberInfo& m : table.All()) {
        all.push_back(m.name);
        declaring.push_back(m.declaringClass);
    }
    // All() mixes fields and properties in the order of registration. Rec calls Base first, yet
    // the three BaseRec members still come last.
    EXPECT_EQ(all, (std::vector<std::string>{"Name", "Ratio", "Values", "Total", "secret_", "Doubled", "cache", "Id",
                                             "Level", "BaseCount"}));
    EXPECT_EQ(declaring.front(), "Rec");
    EXPECT_EQ(declaring.back(), "BaseRec");
    // Find also reaches non-public entries, unlike the public lookups tested further down.
    const MemberInfo* secret = table.Find("secret_");
    ASSERT_NE(secret, nullptr);
    EXPECT_FALSE(secret->isPublic);
    EXPECT_TRUE(table.Find("cache")->notSerialized);
    EXPECT_TRUE(table.Find("Total")->isStatic);
    EXPECT_TRUE(table.Find("Level")->IsProperty());
    EXPECT_FALSE(table.Find("Doubled")->CanWrite());
    // Compares addresses, not contents: the member's type and a direct Describe call must give the
    // very same descriptor object.
    EXPECT_EQ(&table.Find("Values")->Type(), &Describe<std::vector<std::int32_t>>());
    EXPECT_EQ(Describe<Rec>().Name(), "Rec");
}

TEST(MemberTable, writer_puts_properties_first_then_fields_own_class_before_base) {
    Rec r;
    r.Name = "a b";
    r.Values = {1, 2};
    r.Id = 5;
    r.SetLevel(3);
    r.SetRatio(0.25f);
    r.cache = "never written";
    // Doubled is 5 * 2 = 10 and is written although it has no setter. The statics Total and
    // BaseCount, the non-public secret_ and the not-serialized cache are left out.
    EXPECT_EQ(engine::json::ToJson(r),
              R"({"Ratio":0.25,"Doubled":10,"Level":3,"Name":"a b","Values":[1,2],"Id":5})");
    // An empty optional keeps its key and is written as null; the member is not dropped.
    r.Name.reset();
    EXPECT_EQ(engine::json::ToJson(r), R"({"Ratio":0.25,"Doubled":10,"Level":3,"Name":null,"Values":[1,2],"Id":5})");
}

TEST(MemberTable, public_fields_by_position_include_own_statics_but_not_a_bases) {
    const auto& table = engine::json::TableOf<Rec>();
    // cache is listed although the writer skips it: NotSerialized does not affect this lookup. Id
    // is inherited and present, while the base's static BaseCount shows up only in BaseRec's own
    // list.
    EXPECT_EQ(Names(table.PublicFields()), (std::vector<std::string>{"Name", "Values", "Total", "cache", "Id"}));
    EXPECT_EQ(Names(table.PublicProperties()), (std::vector<std::string>{"Ratio", "Doubled", "Level"}));
    EXPECT_EQ(Names(engine::json::TableOf<BaseRec>().PublicFields()), (std::vector<std::string>{"Id", "BaseCount"}));
    EXPECT_EQ(table.FindPublicField("secret_"), nullptr);
    EXPECT_EQ(table.FindPublicField("Ratio"), nullptr);  // a property, not a field
}

TEST(MemberTable, typed_and_erased_access_reach_the_right_member) {
    Rec r;
    r.Id = 11;
    const auto& table = engine::json::TableOf<Rec>();
    const MemberInfo* id = table.FindPublicField("Id");  // inherited: the owner pointer is adjusted to the base
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetAs<std::int32_t>(&r), 11);
    EXPECT_EQ(id->GetAs<std::int64_t>(&r), std::nullopt);  // not the member's type: no cast
    EXPECT_TRUE(id->SetAs<std::int32_t>(&r, 12));
    EXPECT_EQ(r.Id, 12);

    const MemberInfo* level = table.FindPublicProperty("Level");
    // level_ is private to BaseRec, so the write has to travel through the registered SetLevel,
    // and r.Level() confirms it arrived.
    EXPECT_TRUE(level->SetAs<std::int32_t>(&r, 9));
    EXPECT_EQ(r.Level(), 9);
    engine::json::Box boxed = level->Get(&r);
    ASSERT_NE(boxed.As<std::int32_t>(), nullptr);
    EXPECT_EQ(*boxed.As<std::int32_t>(), 9);

    EXPECT_EQ(table.FindPublicField("Total")->GetAs<std::int32_t>(nullptr), 3);  // static: no owner needed
    // Doubled was registered with a getter alone, so a write is refused with false.
    EXPECT_FALSE(table.FindPublicProperty("Doubled")->SetAs<std::int32_t>(&r, 1));
    EXPECT_EQ(table.Find("secret_")->GetAs<std::int32_t>(&r), 42);
}

// Pair has no default constructor, so Make has to produce the arguments itself: 0 for the integer
// and an empty string for the text.
TEST(MemberTable, factory_makes_records_through_the_registered_constructor) {
    engine::json::Box made = engine::json::Box::Make(Describe<Pair>());
    ASSERT_TRUE(made);
    EXPECT_EQ(made.As<Pair>()->A, 0);
    EXPECT_EQ(made.As<Pair>()->B, "");
    engine::json::Box node = engine::json::Box::Make(Describe<std::shared_ptr<Node>>());
    // The first check is that the box holds a shared_ptr at all; the next one looks at the pointer
    // inside it.
    ASSERT_NE(node.As<std::shared_ptr<Node>>(), nullptr);
    EXPECT_NE(*node.As<std::shared_ptr<Node>>(), nullptr);  // a class-like member is made, not left null
    engine::json::Box text = engine::json::Box::Make(Describe<std::optional<std::string>>());
    // An empty optional compares unequal to a string, so this passes only if the optional is
    // engaged and holds "".
    EXPECT_EQ(*text.As<std::optional<std::string>>(), std::string());  // a text is made empty
}

// The enumerators are 1, 2 and 7, so 3 has no name. Name lookup is case-sensitive, and maxNumber
// is the limit of the uint8_t underneath, not the largest enumerator.
TEST(EnumTable, names_and_numbers_both_ways) {
    const auto& t = Describe<Color>();
    ASSERT_EQ(t.kind, engine::json::Kind::Enum);
    EXPECT_EQ(t.Name(), "Color");
    EXPECT_EQ(t.Enum().NameOf(7), "Blue");
    EXPECT_EQ(t.Enum().NameOf(3), std::nullopt);
    EXPECT_EQ(t.Enum().ValueOf("Green"), 2);
    EXPECT_EQ(t.Enum().ValueOf("green"), std::nullopt);
    EXPECT_EQ(t.enumOps->maxNumber, 255);
}

struct WithNested {
    enum JsonType { Ary, Obj, Vle };
    // The enum is registered inside the class body, where its name is in scope; Color uses the
    // namespace-level macro instead.
    WK_ENUM_IN_CLASS(JsonType, Ary, Obj, Vle)
    JsonType type = Vle;
    static void DescribeMembers(engine::json::Members<WithNested>& m) { m.Field("type", &WithNested::type); }
};

TEST(EnumTable, nested_enum_registers_inside_its_class) {
    EXPECT_EQ(Describe<WithNested::JsonType>().Enum().ValueOf("Obj"), 1);
    // Enum members are written as numbers: counting from 0, Vle is 2.
    EXPECT_EQ(engine::json::ToJson(WithNested{}), R"({"type":2})");
}

}  // namespace
