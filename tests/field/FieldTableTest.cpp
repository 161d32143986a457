// The cross-surface table through C and the exported C++ class (the Python
// and JS runners read the same file), and the usual-units table against the
// catalogue.
#include <string.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <tivolen/units/DisplayProfile.h>
#include <tivolen/units/UnitsFacade.h>
#include <tivolen/units/tivolen_units.h>

#include "field/Json.h"
#include "field/UsualUnits.h"

namespace {

namespace json = tivolen::platform::core::units::json;
namespace field = tivolen::platform::core::units::field;
using tivolen::platform::core::units::DisplayProfile;
using tivolen::platform::core::units::ProfileError;

// Reads the file in binary so that the offset in a parse failure counts the file's own bytes. The
// check is an EXPECT because gtest's ASSERT macros can only be used in functions that return void;
// after a failure the caller still gets the table as it then stands.
json::Value Table() {
    std::ifstream in(TIVOLEN_FIELD_TABLE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    json::Value table;
    size_t at = 0;
    const char* why = "";
    EXPECT_TRUE(json::Parse(all.data(), all.size(), table, at, why)) << why << " at " << at;
    return table;
}

// Looks through the members in order and returns the first with this key. A missing key is
// recorded as a test failure, and the caller gets a reference to a static empty value, which
// outlives the call, so the test can go on.
const json::Value& Get(const json::Value& object, const char* key) {
    for (const auto& member : object.members) {
        if (member.first == key)
            return member.second;
    }
    static const json::Value none;
    ADD_FAILURE() << "no " << key;
    return none;
}

// Exact text of a double: 16 lower-case hex digits with leading zeros, plus the terminator, hence
// 17 chars. 1.0 gives 3ff0000000000000. Comparing these tells 0.0 from -0.0 and allows no rounding
// difference.
std::string Bits(double value) {
    unsigned long long u;
    memcpy(&u, &value, sizeof u);
    char text[17];
    snprintf(text, sizeof text, "%016llx", u);
    return text;
}

TEST(CrossSurface, TheTableHoldsInCAndCxx) {
    const json::Value table = Table();
    // Both maps use the profile's name as key, so a table row finds the C handle and the C++
    // object of the same profile.
    std::map<std::string, tvu_profile*> profiles;
    std::map<std::string, DisplayProfile> classes;
    for (const auto& preset : Get(table, "presets").members) {
        tvu_profile* p = tvu_profile_preset(preset.first.c_str());
        ASSERT_NE(p, nullptr);
        // The first call has no buffer and only asks for the size. That size includes the
        // terminator, which is why the string is cut by one after the second call.
        size_t needed = 0;
        tvu_profile_to_json(p, nullptr, 0, &needed);
        std::string text(needed, '\0');
        ASSERT_EQ(tvu_profile_to_json(p, &text[0], needed, &needed), TVU_OK);
        text.resize(needed - 1);
        EXPECT_EQ(text, preset.second.text) << preset.first;
        profiles[preset.first] = p;
        // The [] creates an empty profile under the name, and Preset fills it in place.
        ASSERT_TRUE(DisplayProfile::Preset(preset.first.c_str(), classes[preset.first]));
    }
    // These join the presets in the same maps, so their names must differ from the presets' names.
    for (const auto& profile : Get(table, "profiles").members) {
        tvu_profile_error error;
        tvu_profile* p = tvu_profile_from_json(profile.second.text.c_str(), &error);
        ASSERT_NE(p, nullptr) << profile.first << " " << error.key;
        profiles[profile.first] = p;
        ProfileError e;
        ASSERT_TRUE(DisplayProfile::FromJson(profile.second.text.data(), profile.second.text.size(),
                                             classes[profile.first], e));
    }
    // Each row holds the profile text, the expected reason and the key to blame.
    for (const json::Value& row : Get(table, "refused").items) {
        tvu_profile_error error;
        EXPECT_EQ(tvu_profile_from_json(row.items[0].text.c_str(), &error), nullptr);
        EXPECT_EQ(error.reason, static_cast<int>(row.items[1].number));
        EXPECT_STREQ(error.key, row.items[2].text.c_str());
    }
    const json::Value& groups = Get(table, "groups");
    size_t checked = 0;
    // Row layout: profile name, group name, the SI value's bits in hex, and the expected text or
    // null.
    for (const json::Value& row : Get(table, "format").items) {
        const std::string& name = row.items[0].text;
        const int group = static_cast<int>(Get(groups, row.items[1].text.c_str()).number);
        // The value travels as bits, so no decimal conversion can alter it: 3ff0000000000000 comes
        // back as exactly 1.0.
        const unsigned long long u = std::stoull(row.items[2].text, nullptr, 16);
        double si;
        memcpy(&si, &u, sizeof si);
        char buffer[512];
        size_t needed = 0;
        const int code =
            tvu_profile_format_si(profiles[name], si, group, buffer, sizeof buffer, &needed);
        char cxx[512];
        const int cxxCode = classes[name].FormatSi(si, group, cxx, sizeof cxx, &needed);
        // Null means that both interfaces must refuse the value. Such a row is not added to the
        // checked count.
        if (row.items[3].kind == json::Value::kNull) {
            EXPECT_NE(code, TVU_OK);
            EXPECT_NE(cxxCode, 0);
            continue;
        }
        ASSERT_EQ(code, TVU_OK) << name << " " << row.items[2].text;
        EXPECT_EQ(buffer, row.items[3].text) << name << " " << row.items[1].text;
        // The C text has just been compared with the table, so equality with it ties the C++ text
        // to the table too.
        EXPECT_STREQ(cxx, buffer);
        ++checked;
    }
    // Row layout: profile name, group name, text, the expected SI bits or null, and the reason.
    // The reason is compared on every row, including those that read successfully.
    for (const json::Value& row : Get(table, "read").items) {
        const std::string& name = row.items[0].text;
        const int group = static_cast<int>(Get(groups, row.items[1].text.c_str()).number);
        const std::string& text = row.items[2].text;
        double si = 0.0;
        tvu_read_error error;
        const int code = tvu_profile_read_si(profiles[name], text.c_str(), group, &si, &error);
        EXPECT_EQ(error.reason, static_cast<int>(row.items[4].number)) << name << " " << text;
        if (row.items[3].kind == json::Value::kNull) {
            EXPECT_NE(code, TVU_OK) << name << " " << text;
        } else {
            ASSERT_EQ(code, TVU_OK) << name << " " << text;
            EXPECT_EQ(Bits(si), row.items[3].text) << name << " " << text;
        }
        ++checked;
    }
    // Row layout: field code, options, text, value bits, SI bits, then the error's reason, offset
    // and length. The error is compared on every row; the two numbers only where the value bits
    // are not null.
    for (const json::Value& row : Get(table, "field").items) {
        const int fieldCode = static_cast<int>(row.items[0].number);
        const int options = static_cast<int>(row.items[1].number);
        const std::string& text = row.items[2].text;
        double value = 0.0, si = 0.0;
        tvu_read_error error;
        const int code = tvu_read_value(text.c_str(), fieldCode, options, &value, &si, &error);
        EXPECT_EQ(error.reason, static_cast<int>(row.items[5].number)) << text;
        EXPECT_EQ(error.offset, static_cast<size_t>(row.items[6].number)) << text;
        EXPECT_EQ(error.length, static_cast<size_t>(row.items[7].number)) << text;
        if (row.items[3].kind != json::Value::kNull) {
            ASSERT_EQ(code, TVU_OK) << text;
            EXPECT_EQ(Bits(value), row.items[3].text) << text;
            EXPECT_EQ(Bits(si), row.items[4].text) << text;
        }
        ++checked;
    }
    // Keeps the test from passing on a table that has lost its rows, since empty lists would run
    // no checks at all. Refused profiles are not counted.
    EXPECT_GT(checked, 500u);
    // The C handles belong to this test and need an explicit free; the DisplayProfile objects go
    // with their map.
    for (auto& p : profiles)
        tvu_profile_free(p.second);
}

TEST(UsualUnits, EveryNameOfTheTableIsAUnitOfItsGroup) {
    size_t count = 0;
    const field::UsualList* lists = field::UsualLists(count);
    ASSERT_GT(count, 60u);
    for (size_t i = 0; i < count; ++i) {
        std::vector<std::wstring> unknown;
        const std::vector<int> codes = field::UsualCodes(lists[i], &unknown);
        // gtest evaluates the streamed message only on failure, when unknown has at least one
        // entry, so unknown[0] is not touched for an empty list. The wide name is narrowed char by
        // char, which keeps ASCII names readable.
        EXPECT_TRUE(unknown.empty())
            << lists[i].group << ": " << std::string(unknown[0].begin(), unknown[0].end());
        EXPECT_FALSE(codes.empty());
        // Starting at i + 1 compares each pair of lists once. A group may have several lists, but
        // only one for each system.
        for (size_t j = i + 1; j < count; ++j)
            EXPECT_FALSE(lists[i].group == lists[j].group && lists[i].system == lists[j].system);
    }
}

}  // namespace
