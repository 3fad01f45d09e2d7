/*
 * Fills a protobuf message of any type through reflection, mixing hostile values with ones that
 * exist. The constructor collects words and ids from the tables and the running game; this is a
 * snapshot, so monsters that appear later are not in it. Fill decides which fields are present and
 * how often, and AddValue writes one value at a time, turning to Number or Words, or back to Fill
 * for a nested message. The choices all come from the provider, so the same bytes and the same
 * snapshot give the same message.
 */
#include "Tests/Fuzz/WildMessages.h"

#include <climits>
#include <cmath>
#include <limits>

#include "Server/Game.h"
#include "Server/Rules/WorldRules.h"
#include "Store/AllTables.h"

namespace {

using Field = google::protobuf::FieldDescriptor;

// The outermost message has depth 0 and the deepest nested one depth 4. Without a limit, a type
// that contains itself could nest for as long as the input lasts.
constexpr int kMaxDepth = 4;
constexpr int kMaxRepeats = 5;
// The values are 64 bits wide and are cut to the field's type when stored: UINT_MAX becomes -1 in
// an int32 field.
constexpr int64_t kExtremes[] = {-1,      -2,      100,     255,         256,      1000,      65535,    -100000,
                                 1 << 20, INT_MAX, INT_MIN, INT_MAX - 1, UINT_MAX, INT64_MIN, INT64_MAX};

template <class Row, class Id>
std::vector<int> Ids(Id id) {
    std::vector<int> ids;
    for (const Row& row : SharedTable<Row>::All()) ids.push_back(row.*id);
    return ids;
}

// The choices must not be empty, as size() - 1 would wrap around. The result refers into them, so
// they have to outlive it.
template <class T>
const T& Pick(const std::vector<T>& choices, FuzzedDataProvider& input) {
    return choices[input.ConsumeIntegralInRange<size_t>(0, choices.size() - 1)];
}

}  // namespace

WildMessages::WildMessages(Server::Game& game)
    : m_Words{"",
              "%s%n%d",
              "灯笼山谷",
              "../../etc/passwd",
              "/",
              "a/",
              "/01/99/00",
              "/IT",
              "1,2,",
              "safe",
              "guildshop",
              "dupop",
              "guildlist",
              "marry",
              "unmarry",
              "itemauction",
              "\n\n",
              std::string(250, 'W'),
              "createguild",
              "leaveguild",
              "moneyauction",
              "randommission"} {
    std::vector<int> units;
    for (const Server::Character* character : game.Characters()) {
        units.push_back(character->id);
        m_Words.push_back(character->Name());
    }
    for (const auto& instance : game.Get<Server::WorldRules>().ActiveInstances()) {
        for (const Server::Monster& monster : instance->monsters) units.push_back(monster.id);
    }
    const std::vector<int> missions = Ids<Store::MainMissionInfo>(&Store::MainMissionInfo::id);
    // The map sorts its keys in descending order, which puts the empty piece after all the named
    // ones. Lists under the same key keep the order given here.
    m_KnownIds = {{"skill", Ids<Store::SkillInfo>(&Store::SkillInfo::id)},
                  {"npc", Ids<Store::NpcInfo>(&Store::NpcInfo::id)},
                  {"monster", Ids<Store::MonsterInfo>(&Store::MonsterInfo::id)},
                  {"mission", missions},
                  {"map", Ids<Store::MapInfo>(&Store::MapInfo::id)},
                  {"item", Ids<Store::ItemInfo>(&Store::ItemInfo::id)},
                  {"groove", Ids<Store::ItemInfo>(&Store::ItemInfo::id)},
                  {"buff", Ids<Store::BuffInfo>(&Store::BuffInfo::id)},
                  {"", units},
                  {"", {game.Characters().back()->id}},
                  {"", missions},
                  {"", Ids<Store::AchievementInfo>(&Store::AchievementInfo::id)},
                  {"", {640, 1280, 1400, 1536}}};
    // Pick needs lists with something in them, and a table may have no rows. The list of fixed
    // numbers under the empty piece survives this, so Number finds at least one suitable list for
    // any field name.
    std::erase_if(m_KnownIds, [](const auto& entry) { return entry.second.empty(); });
}

std::string WildMessages::Words(FuzzedDataProvider& input) const {
    return Pick(m_Words, input);
}

int64_t WildMessages::Number(const std::string& fieldName, FuzzedDataProvider& input) const {
    // Two of the five outcomes, 3 and 4, go on to the known ids.
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: return input.ConsumeIntegralInRange(0, 8);
        case 1: return input.ConsumeIntegralInRange(0, 127);
        case 2: return input.PickValueInArray(kExtremes);
        default: break;
    }
    std::vector<const std::vector<int>*> suitable;
    for (const auto& [piece, ids] : m_KnownIds) {
        if (fieldName.find(piece) == std::string::npos) continue;
        // A list whose piece is in the field's name is used at once half of the time; otherwise it
        // competes with the general lists. For "skill_id" the skill ids get that first chance, and
        // after it count as one list among several.
        if (!piece.empty() && input.ConsumeBool()) return Pick(ids, input);
        suitable.push_back(&ids);
    }
    return Pick(*Pick(suitable, input), input);
}

// When the provider runs out, its lowest value makes each remaining field absent, so filling comes
// to an end by itself.
void WildMessages::Fill(google::protobuf::Message& message, FuzzedDataProvider& input, int depth) const {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // Most handlers stop at a refusal, so those are rare.
        const bool present =
            field.name() == "result" ? input.ConsumeIntegralInRange(0, 7) == 7 : input.ConsumeIntegralInRange(0, 5) > 0;
        const int count = !present ? 0 : field.is_repeated() ? input.ConsumeIntegralInRange(1, kMaxRepeats) : 1;
        for (int n = 0; n < count; ++n) AddValue(message, field, input, depth);
    }
}

void WildMessages::AddValue(google::protobuf::Message& message, const Field& field, FuzzedDataProvider& input,
                            int depth) const {
    using google::protobuf::Reflection;
    const Reflection& mirror = *message.GetReflection();
    // Only the Add function determines T. The Set function must then have the same signature, and
    // the value is converted to T whatever type it came in.
    const auto store = [&]<class T>(void (Reflection::*add)(google::protobuf::Message*, const Field*, T) const,
                                    decltype(add) set, auto value) {
        (mirror.*(field.is_repeated() ? add : set))(&message, &field, static_cast<T>(value));
    };
    const auto number = [&] { return Number(field.name(), input); };
    const auto real = [&] {
        // 3e38 still fits into a float, whose largest value is about 3.4e38.
        return input.PickValueInArray<double>({0.5, 100, -1, 3e38, NAN, std::numeric_limits<double>::infinity()});
    };

    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return store(&Reflection::AddInt32, &Reflection::SetInt32, number());
        case Field::CPPTYPE_UINT32: return store(&Reflection::AddUInt32, &Reflection::SetUInt32, number());
        case Field::CPPTYPE_INT64: return store(&Reflection::AddInt64, &Reflection::SetInt64, number());
        case Field::CPPTYPE_UINT64: return store(&Reflection::AddUInt64, &Reflection::SetUInt64, number());
        case Field::CPPTYPE_FLOAT: return store(&Reflection::AddFloat, &Reflection::SetFloat, real());
        case Field::CPPTYPE_DOUBLE: return store(&Reflection::AddDouble, &Reflection::SetDouble, real());
        // True is enough here, because an absent field already reads as its default.
        case Field::CPPTYPE_BOOL: return store(&Reflection::AddBool, &Reflection::SetBool, true);
        case Field::CPPTYPE_STRING: return store(&Reflection::AddString, &Reflection::SetString, Words(input));
        case Field::CPPTYPE_ENUM: {
            const auto& values = *field.enum_type();
            // The range goes one past the last value. With three values, 0 to 2 pick a declared
            // one and 3 takes any number, which the enum may not know.
            const int index = input.ConsumeIntegralInRange(0, values.value_count());
            return store(&Reflection::AddEnumValue, &Reflection::SetEnumValue,
                         index < values.value_count() ? values.value(index)->number() : number());
        }
        case Field::CPPTYPE_MESSAGE:
            if (depth == kMaxDepth) return;
            // Both calls return a message that the parent owns, so it is filled in place.
            Fill(field.is_repeated() ? *mirror.AddMessage(&message, &field) : *mirror.MutableMessage(&message, &field),
                 input, depth + 1);
    }
}
