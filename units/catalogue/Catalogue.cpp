/*
 * Looks up units and symbols by code in the compiled group rows and evaluates the expressions that
 * define units. A unit code carries a group number, which picks the group's rows through a switch,
 * and a unit number, which is the row's place counted from 1; the row accessors repeat that group
 * lookup because rows hold only offsets into the group's texts. A symbol code is resolved through
 * its unit's row, and the resulting reference can be turned into a catalogue-wide ordinal.
 * Definitions run through a Resolver, whose Eval and Make functions fetch other units with Get and
 * return newly allocated converters.
 */
#include "catalogue/Catalogue.h"

#include <limits>
#include <typeinfo>
#include <vector>

#include "core/ConverterAccess.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace catalogue {

namespace {

// The list of groups and the public enumeration agree: each group's code is
// its number in the group field, and the numbers run 1, 2, 3, ... in order.
constexpr int kGroupNumbers[kGroupCount] = {
#define GROUP(number, ...) number,
#include "catalogue/Groups.def"
};
// Loops from 1 to kGroupCount and arrays indexed by group number minus one rely on this order.
constexpr bool NumbersRunInOrder() {
    for (int g = 1; g <= kGroupCount; ++g) {
        if (kGroupNumbers[g - 1] != g)
            return false;
    }
    return true;
}
static_assert(NumbersRunInOrder(), "Groups.def must list groups 1, 2, 3, ... in order");
#define GROUP(number, name, ...)                                                   \
    static_assert(::ksv::IDesignPropertyUnits::e##name == (number << kGroupShift), \
                  "Groups.def and teGroup disagree on the code of " #name);
#include "catalogue/Groups.def"

}  // namespace

// A switch rather than a table of addresses, which the loader would have to
// relocate.
GroupRows RowsOfGroup(int group) {
    switch (group) {
#define GROUP(number, name, ...) \
    case number:                 \
        return RowsOf##name();
#include "catalogue/Groups.def"
        // An unknown group has a count of 0, so FindRow rejects every unit number in it before
        // touching the null rows.
        default:
            return GroupRows{nullptr, 0};
    }
}

DefineFunction DefinitionsOfGroup(int group) {
    switch (group) {
#define GROUP(number, name, ...) \
    case number:                 \
        return &Define##name;
#include "catalogue/Groups.def"
        default:
            return nullptr;
    }
}

const wchar_t* SymbolRecord::Identifier() const {
    return RowsOfGroup(group).Wide(identifier);
}

const char* SymbolRecord::Text() const {
    return RowsOfGroup(group).Text(text);
}

const char* SymbolRecord::Ascii() const {
    const GroupRows rows = RowsOfGroup(group);
    // A symbol whose display text is already ASCII stores no separate form, so the display text
    // serves.
    return rows.Text(ascii != blob::kNull ? ascii : text);
}

const wchar_t* UnitRow::Name() const {
    return RowsOfGroup(GroupNumberOf(code)).Wide(name);
}

const wchar_t* UnitRow::Alias() const {
    return RowsOfGroup(GroupNumberOf(code)).Wide(alias);
}

const char* UnitRow::Note() const {
    return RowsOfGroup(GroupNumberOf(code)).Text(note);
}

const char* UnitRow::DefinitionText() const {
    return RowsOfGroup(GroupNumberOf(code)).Text(definitionText);
}

// The row's number must be its place in the group's array plus one, and its code must belong to a
// listed group: the function found is called without a null check.
UnitConverter* UnitRow::Define(Resolver& resolver) const {
    return DefinitionsOfGroup(GroupNumberOf(code))(static_cast<size_t>(number - 1), resolver);
}

const wchar_t* UnitRow::FirstSymbol() const {
    const GroupRows rows = RowsOfGroup(GroupNumberOf(code));
    const blob::Offset first = rows.symbols[firstSymbol].identifier;
    // Rows normally leave symbol 1 without an identifier, because it is the unit's global name;
    // only a row that gives its own overrides that.
    return rows.Wide(first != blob::kNull ? first : blob::Offset{name});
}

const SymbolRecord* UnitRow::Record(size_t k) const {
    if (k < 1 || k > symbolCount)
        return nullptr;
    // Symbols of a group lie in one array, row after row: with firstSymbol 10 and symbolCount 3, k
    // = 3 gives entry 12 and k = 4 was refused above. The pointer outlives the local GroupRows,
    // which only points at the compiled static data.
    return &RowsOfGroup(GroupNumberOf(code)).symbols[firstSymbol + k - 1];
}

const wchar_t* UnitRow::Symbol(size_t k) const {
    if (k == 1)
        return FirstSymbol();
    const SymbolRecord* record = Record(k);
    return record != nullptr ? record->Identifier() : nullptr;
}

const UnitRow* FindRow(int typeCode) {
    if ((typeCode & ~kTypeMask) != 0)
        return nullptr;
    const GroupRows group = RowsOfGroup(GroupNumberOf(typeCode));
    const int unit = UnitNumberOf(typeCode);
    if (unit < 1 || static_cast<size_t>(unit) > group.count)
        return nullptr;
    return &group.rows[unit - 1];
}

SymbolRef FindSymbol(int symbolCode) {
    // Bits 28 to 31 are no part of any symbol code.
    if ((symbolCode & ~(kSymbolMask | kTypeMask)) != 0)
        return SymbolRef();
    const UnitRow* row = FindRow(TypeCodeOf(symbolCode));
    const size_t number = static_cast<size_t>(SymbolNumberOf(symbolCode));
    const SymbolRecord* record = row != nullptr ? row->Record(number) : nullptr;
    if (record == nullptr)
        return SymbolRef();
    return SymbolRef{symbolCode, row, number, record};
}

namespace {

// The ordinal of each row's symbol 1 (rows counted across groups in
// catalogue order), and the total after the last row; counted once on first
// use.
struct SymbolStarts {
    size_t firstRow[kGroupCount] = {};  // of group number g at entry g - 1
    std::vector<size_t> row;
};

const SymbolStarts& Starts() {
    static const SymbolStarts starts = [] {
        SymbolStarts built;
        size_t total = 0;
        for (int g = 1; g <= kGroupCount; ++g) {
            const GroupRows rows = RowsOfGroup(g);
            built.firstRow[g - 1] = built.row.size();
            for (size_t i = 0; i < rows.count; ++i) {
                built.row.push_back(total);
                total += rows.rows[i].SymbolCount();
            }
        }
        // The closing total makes back() valid even for an empty catalogue and equal to the number
        // of symbols.
        built.row.push_back(total);
        return built;
    }();
    return starts;
}

}  // namespace

size_t SymbolTotal() {
    return Starts().row.back();
}

// Ordinals count from 0, and the reference must hold a row. If the first row of group 1 has three
// symbols, symbol 2 of the second row gives row 0 + 2 - 1 = 1, whose start is 3, and so 3 + 2 - 1
// = 4.
size_t SymbolOrdinal(const SymbolRef& symbol) {
    const SymbolStarts& starts = Starts();
    const size_t row = starts.firstRow[GroupNumberOf(symbol.code) - 1] +
                       static_cast<size_t>(symbol.row->number) - 1;
    return starts.row[row] + symbol.number - 1;
}

GenericConverter Resolver::Eval(Ref ref) {
    const UnitConverter* unit = Get(ref.code);
    if (unit == nullptr) {
        // NaN carries through the surrounding arithmetic, so a definition naming an unavailable
        // unit still yields a converter, but no usable factor.
        return GenericConverter(std::numeric_limits<double>::quiet_NaN());
    }
    // A linear unit takes part with its factor and tag only; its offset drops out.
    if (typeid(*unit) == typeid(LinearConverter)) {
        const LinearConverter& linear = static_cast<const LinearConverter&>(*unit);
        return GenericConverter(ConverterAccess::Factor(linear), linear.GetDimTag());
    }
    // The cast is unchecked: whatever Get returns must be either exactly a LinearConverter or a
    // GenericConverter.
    return static_cast<const GenericConverter&>(*unit);
}

// Both numbers are in SI temperature: factor 5/9 and offset 459.67 * 5/9 take 32 to 491.67 * 5/9 =
// 273.15.
UnitConverter* Resolver::Make(LinearForm form) {
    typedef Quantity<0, 0, 0, 0, 1, 0, 0> Temperature;
    return new LinearConverter(Temperature(form.factor), Temperature(form.offset));
}

UnitConverter* Resolver::Make(CopyForm form) {
    const UnitConverter* unit = Get(form.code);
    // The exact type is required, so a linear unit is refused here although Eval accepts one; the
    // caller still gets a new converter, holding NaN.
    if (unit == nullptr || typeid(*unit) != typeid(GenericConverter)) {
        Problem(form.code, "a copy names a unit that is not a generic converter");
        return new GenericConverter(std::numeric_limits<double>::quiet_NaN());
    }
    return new GenericConverter(static_cast<const GenericConverter&>(*unit));
}

}  // namespace catalogue
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
