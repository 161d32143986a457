// Drives every entry point that takes a global name with arbitrary wide
// strings (empty, long, near-matches of real names, non-ASCII, null), and
// every buffer-filling member with every buffer size from 0 to beyond the
// name.
//
// Input: a sequence of records, each a mode byte and its payload:
//   0  raw: a length byte, then that many 32-bit code units
//   1  bytes: a length byte, then that many bytes, one code unit each
//   2  a real name (16-bit index) changed by an edit (byte) at a position (byte)
//   3  UTF-8: a length byte, then bytes decoded to code points
//   4  the null name
//   5  long: a length byte (256 + 16 per unit) and a bytes record, repeated
#include <tivolen/units/tivolen_units.h>

#include "FuzzSupport.h"

namespace {

using namespace fuzz;
using tu::ErrorCode;
using tu::UnitsConfig;
using tu::UnitsUtilities;
typedef ksv::IDesignPropertyUnits::teGroup teGroup;
typedef ksv::IDesignPropertyUnits::teType teType;

const int kSentinel = 0x7A7A7A7A;

const tu::UnitsGlobalNames& Names() {
    return UnitsConfig::GetInstance()->GetGlobalNames();
}

std::wstring Bytes(Input& in) {
    std::wstring s;
    const size_t length = in.U8();
    for (size_t i = 0; i < length; ++i)
        s.push_back(static_cast<wchar_t>(in.U8()));
    return s;
}

// Decodes leniently (a broken sequence is dropped), keeping the raw bytes
// for the C lookups, which must refuse what is not strict UTF-8.
std::wstring Utf8(Input& in, std::string& raw) {
    std::wstring s;
    const size_t length = in.U8();
    uint32_t point = 0;
    int pending = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = in.U8();
        raw.push_back(static_cast<char>(b));
        if (pending > 0 && (b & 0xC0) == 0x80) {
            point = (point << 6) | (b & 0x3F);
            if (--pending == 0)
                s.push_back(static_cast<wchar_t>(point));
            continue;
        }
        pending = 0;
        if (b < 0x80) {
            s.push_back(static_cast<wchar_t>(b));
        } else if ((b & 0xE0) == 0xC0) {
            point = b & 0x1F;
            pending = 1;
        } else if ((b & 0xF0) == 0xE0) {
            point = b & 0x0F;
            pending = 2;
        } else {
            point = b & 0x07;
            pending = 3;
        }
    }
    return s;
}

// A near-match of a real name: one edit of the kinds that careless matching
// (prefixes, case folding, trimming, off-by-one lengths) would accept.
std::wstring NearMatch(Input& in) {
    const std::vector<std::wstring>& names = KnownNames();
    std::wstring s = names[in.U16() % names.size()];
    const uint8_t edit = in.U8();
    const size_t at = s.empty() ? 0 : in.U8() % s.size();
    switch (edit % 12) {
        case 0:
            break;
        case 1:
            s.resize(at);
            break;
        case 2:
            s.push_back(static_cast<wchar_t>(in.U8()));
            break;
        case 3:
            if (!s.empty())
                s[at] = static_cast<wchar_t>(iswupper(s[at]) ? towlower(s[at]) : towupper(s[at]));
            break;
        case 4:
            if (!s.empty())
                s[at] = static_cast<wchar_t>(in.U8());
            break;
        case 5:
            s.insert(s.begin(), L' ');
            break;
        case 6:
            s.push_back(L' ');
            break;
        case 7:
            s = L"x" + s + L"y";
            break;
        case 8:
            s += s;
            break;
        case 9:
            if (!s.empty())
                s[at] = static_cast<wchar_t>(s[at] | 0x10000);
            break;
        case 10:
            s += names[in.U16() % names.size()];
            break;
        default:
            if (!s.empty())
                s.erase(at, 1);
            break;
    }
    return s;
}

// The unit name that an alias record stands beside answers the same code.
bool IsAliasOf(const wchar_t* name, int code) {
    for (const Alias& alias : Aliases()) {
        if (wcscmp(alias.name, name) == 0)
            return alias.code == code;
    }
    return false;
}

// UTF-8 of a wide string; false when a code unit is no Unicode scalar value.
bool ToUtf8(const wchar_t* name, std::string& out) {
    for (const wchar_t* p = name; *p != L'\0'; ++p) {
        const uint32_t cp = static_cast<uint32_t>(*p);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return true;
}

// The C lookups answer what the C++ ones answer for the same name in UTF-8.
void CheckCName(const wchar_t* name, int group, int type, int symbol) {
    std::string utf8;
    if (name != nullptr && !ToUtf8(name, utf8))
        return;
    const char* text = name != nullptr ? utf8.c_str() : nullptr;
    const int expected[3] = {group, type, symbol};
    int (*const lookups[3])(const char*, int*) = {tvu_group_code, tvu_unit_code, tvu_symbol_code};
    for (int i = 0; i < 3; ++i) {
        int code = kSentinel;
        const int rc = lookups[i](text, &code);
        FUZZ_CHECK(rc == (expected[i] != 0 ? TVU_OK : TVU_FAILED));
        FUZZ_CHECK(code == (expected[i] != 0 ? expected[i] : kSentinel));
        FUZZ_CHECK(lookups[i](text, nullptr) == TVU_FAILED);
    }
}

// Arbitrary bytes, malformed UTF-8 included: a lookup succeeds only for the
// exact bytes of a name (every name is ASCII).
void CheckCBytes(const std::string& bytes) {
    int (*const lookups[3])(const char*, int*) = {tvu_group_code, tvu_unit_code, tvu_symbol_code};
    for (int i = 0; i < 3; ++i) {
        int code = kSentinel;
        if (lookups[i](bytes.c_str(), &code) != TVU_OK) {
            FUZZ_CHECK(code == kSentinel);
            continue;
        }
        char name[256];
        FUZZ_CHECK(tvu_name(code, name, sizeof name, nullptr) == TVU_OK);
        bool alias = false;
        for (const Alias& a : Aliases()) {
            std::string ascii;
            for (const wchar_t* p = a.name; *p != L'\0'; ++p)
                ascii.push_back(static_cast<char>(*p));
            alias = alias || (i == 1 && a.code == code && ascii == bytes.c_str());
        }
        FUZZ_CHECK(strcmp(name, bytes.c_str()) == 0 || alias);
    }
}

void CheckName(const wchar_t* name) {
    const bool empty = name == nullptr || name[0] == L'\0';

    teGroup group = static_cast<teGroup>(kSentinel);
    const ErrorCode groupRc = UnitsUtilities::GetUnitGroup(name, group);
    const int groupCode = Names().group(name);
    teType type = static_cast<teType>(kSentinel);
    const ErrorCode typeRc = UnitsUtilities::GetUnitType(name, type);
    const int typeCode = Names().unit(name);
    tu::UnitSymbol symbol = static_cast<tu::UnitSymbol>(kSentinel);
    const ErrorCode symbolRc = UnitsUtilities::GetUnitSymbol(name, symbol);
    const int symbolCode = Names().symbol(name);
    tu::NumberFormat format = static_cast<tu::NumberFormat>(kSentinel);
    const ErrorCode formatRc = UnitsUtilities::GetNumericFormat(name, format);
    const tu::NumberFormat formatCode = Names().GetNumericFormat(name);

    if (empty) {
        FUZZ_CHECK(groupCode == 0 && typeCode == 0 && symbolCode == 0);
        FUZZ_CHECK(formatCode == tu::eNoNumberFormat);
    }
    // The facade answers what the maps answer, and writes only on success.
    FUZZ_CHECK(groupRc == (groupCode != 0 ? tu::eOk : tu::eFailed));
    FUZZ_CHECK(group == (groupCode != 0 ? groupCode : kSentinel));
    FUZZ_CHECK(typeRc == (typeCode != 0 ? tu::eOk : tu::eFailed));
    FUZZ_CHECK(type == (typeCode != 0 ? typeCode : kSentinel));
    FUZZ_CHECK(symbolRc == (symbolCode != 0 ? tu::eOk : tu::eFailed));
    FUZZ_CHECK(symbol == (symbolCode != 0 ? symbolCode : kSentinel));
    const bool formatFound = formatCode != tu::eNoNumberFormat;
    FUZZ_CHECK(formatRc == (formatFound ? tu::eOk : tu::eFailed));
    FUZZ_CHECK(format == (formatFound ? formatCode : kSentinel));

    // A name found gives its code, and that code gives the name back.
    if (groupCode != 0) {
        FUZZ_CHECK(UnitsUtilities::IsGroup(groupCode));
        FUZZ_CHECK(SameName(Names().GroupName(static_cast<teGroup>(groupCode)), name));
        FUZZ_CHECK(SameName(UnitsConfig::GetInstance()->GetGlobalName(groupCode), name));
    }
    if (typeCode != 0) {
        const wchar_t* first = Names().unitName(static_cast<teType>(typeCode));
        FUZZ_CHECK(SameName(first, name) || IsAliasOf(name, typeCode));
        FUZZ_CHECK(Names().unit(first) == typeCode);
        FUZZ_CHECK(UnitsConfig::GetInstance()->FindConverter(typeCode) != nullptr);
    }
    if (symbolCode != 0) {
        FUZZ_CHECK(SameName(Names().symbolName(static_cast<tu::UnitSymbol>(symbolCode)), name));
        FUZZ_CHECK(UnitsUtilities::IsUnitSymbol(symbolCode));
        teType owner = static_cast<teType>(kSentinel);
        FUZZ_CHECK(UnitsUtilities::GetUnitType(static_cast<tu::UnitSymbol>(symbolCode), owner) ==
                   tu::eOk);
        FUZZ_CHECK(tu::SymbolNumberOf(symbolCode) >= 1);
        FUZZ_CHECK(static_cast<size_t>(tu::SymbolNumberOf(symbolCode)) <=
                   Names().symbolCount(owner));
    }
    if (formatFound) {
        FUZZ_CHECK(formatCode >= 0 && formatCode <= 5);
        FUZZ_CHECK(SameName(Names().numericFormatName(formatCode), name));
    }

    CheckCName(name, groupCode, typeCode, symbolCode);

    // Every buffer size for the codes this name touched.
    for (int code : {groupCode, typeCode, symbolCode})
        CheckNameCopies(code, 3);
    CheckFormatCopies(formatCode, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    do {
        const uint8_t mode = in.U8() % 6;
        if (mode == 4) {
            CheckName(nullptr);
            continue;
        }
        std::wstring name;
        std::string raw;
        switch (mode) {
            case 0: {
                const size_t length = in.U8();
                for (size_t i = 0; i < length; ++i)
                    name.push_back(static_cast<wchar_t>(in.I32()));
                break;
            }
            case 1:
                name = Bytes(in);
                break;
            case 2:
                name = NearMatch(in);
                break;
            case 3:
                name = Utf8(in, raw);
                break;
            default: {
                // Far longer than any name, and still cheap to hash.
                const size_t length = 256 + in.U8() * 16u;
                const std::wstring part = Bytes(in);
                while (!part.empty() && name.size() < length)
                    name += part;
                break;
            }
        }
        // The library reads up to the first NUL, as any C string.
        CheckName(name.c_str());
        if (mode == 1) {
            for (wchar_t c : name)
                raw.push_back(static_cast<char>(c));
        }
        if (mode == 1 || mode == 3)
            CheckCBytes(raw);
    } while (in.More());
    return 0;
}
