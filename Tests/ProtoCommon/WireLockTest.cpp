#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "ProtoCommon/ProtoGameData.pb.h"

namespace {

namespace proto = google::protobuf;

const std::filesystem::path kSchemaDir = LV_SOURCE_DIR "/Classes/ProtoCommon";
const std::filesystem::path kLock = LV_SOURCE_DIR "/Tests/ProtoCommon/wire.lock";
constexpr const char* kRewrite = "LV_WRITE_WIRE_LOCK";

void Describe(const proto::EnumDescriptor& type, std::vector<std::string>& lines) {
    lines.push_back("enum " + type.full_name());
    for (int i = 0; i < type.value_count(); ++i) {
        lines.push_back(fmt::format("{}.{} = {}", type.full_name(), type.value(i)->name(), type.value(i)->number()));
    }
}

const char* LabelOf(const proto::FieldDescriptor& field) {
    switch (field.label()) {
        case proto::FieldDescriptor::LABEL_REPEATED: return "repeated";
        case proto::FieldDescriptor::LABEL_REQUIRED: return "required";
        case proto::FieldDescriptor::LABEL_OPTIONAL: break;
    }
    return "optional";
}

std::string Describe(const proto::FieldDescriptor& field) {
    std::string line = fmt::format("{}.{} = {} {} {}", field.containing_type()->full_name(), field.name(),
                                   field.number(), LabelOf(field), field.type_name());
    if (field.message_type()) line += " " + field.message_type()->full_name();
    if (field.enum_type()) line += " " + field.enum_type()->full_name();
    if (field.is_packed()) line += " packed";
    if (field.has_optional_keyword()) line += " with presence";
    if (const proto::OneofDescriptor* oneof = field.real_containing_oneof()) line += " in oneof " + oneof->name();
    return line;
}

void Describe(const proto::Descriptor& type, std::vector<std::string>& lines) {
    lines.push_back("message " + type.full_name());
    for (int i = 0; i < type.field_count(); ++i) lines.push_back(Describe(*type.field(i)));
    for (int i = 0; i < type.enum_type_count(); ++i) Describe(*type.enum_type(i), lines);
    for (int i = 0; i < type.nested_type_count(); ++i) Describe(*type.nested_type(i), lines);
}

// One line for each file, message, field, enum and enum value, each naming its whole path so that no two are alike:
// every .proto file in the schema folder in name order, and their contents in the order they are declared.
std::vector<std::string> DescribeSchema() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kSchemaDir)) {
        if (entry.path().extension() == ".proto") names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    const proto::DescriptorPool& pool = *pb::CharBase::descriptor()->file()->pool();
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        const proto::FileDescriptor* file = pool.FindFileByName(name);
        if (!file) {
            lines.push_back("file " + name + " is not built into the client");
            continue;
        }
        lines.push_back("file " + name);
        for (int i = 0; i < file->enum_type_count(); ++i) Describe(*file->enum_type(i), lines);
        for (int i = 0; i < file->message_type_count(); ++i) Describe(*file->message_type(i), lines);
    }
    return lines;
}

std::vector<std::string> ReadLock() {
    std::vector<std::string> lines;
    std::ifstream in(kLock);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Both ends of the local game are generated from the same files, so a field number or an op code changed by mistake
// would change both and still play. The servers in the field do not share these files: the lock keeps the wire as it
// is until someone changes it on purpose.
TEST(Schema, MatchesTheWireLock) {
    const std::vector<std::string> schema = DescribeSchema();
    if (std::getenv(kRewrite)) {
        std::ofstream out(kLock);
        for (const std::string& line : schema) out << line << '\n';
        ASSERT_TRUE(out.good()) << kLock.string();
        return;
    }
    const std::vector<std::string> lock = ReadLock();
    ASSERT_FALSE(lock.empty()) << kLock.string() << " is missing";
    const std::set<std::string> locked(lock.begin(), lock.end());
    const std::set<std::string> built(schema.begin(), schema.end());
    std::string report;
    for (std::size_t i = 0; i < lock.size(); ++i) {
        if (!built.contains(lock[i])) {
            report += fmt::format("  wire.lock:{} `{}` is not in the schema\n", i + 1, lock[i]);
        }
    }
    for (std::size_t i = 0; i < schema.size(); ++i) {
        if (!locked.contains(schema[i])) {
            report += fmt::format("  the schema has `{}`, which wire.lock lacks\n", schema[i]);
        }
    }
    if (report.empty() && lock != schema) report = "  the same lines, in another order\n";
    if (!report.empty()) {
        ADD_FAILURE() << "The messages on the wire differ from " << kLock.string() << ":\n"
                      << report << "If the change is meant, and the servers expect it, rewrite the lock with\n  "
                      << kRewrite << "=1 ctest --preset sanitize -R Schema.MatchesTheWireLock\n"
                      << "and commit it with the .proto change.";
    }
}

}  // namespace
