// evaluated-catalogue FILE
// evaluated-catalogue --name-slots FILE
// evaluated-catalogue --word-index FILE
//
// Evaluates every catalogue definition with the catalogue builder, exactly as
// the library's load does, and writes what each unit became (its converter's
// kind, factor and offset, and its dimension tag) as the data file
// units/catalogue/Evaluated.inc, so that the library can hold the results as
// constant tables. Exits 1, writing nothing, when a definition cannot be
// evaluated or gives a value a table cannot hold.
//
// With --name-slots it writes instead the slots of the four name indexes,
// laid out from the rows and the name tables, as units/names/NameSlots.inc;
// with --word-index the word service's indexes, as units/words/WordIndex.inc.
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "WordIndex.h"
#include "catalogue/Rows.h"
#include "core/ConverterAccess.h"
#include "names/NameHash.h"
#include "names/NameTables.h"
#include "registry/GroupTable.h"

namespace {

using namespace tivolen::platform::core::units;

// Thrown by the text-building functions and caught in main, which prints the message and exits
// with 1. The whole output is held as a string until it is complete, so a throw leaves an existing
// output file untouched.
struct Failure {
    std::string message;
};

// The cast to unsigned prints the bit pattern, so a slot entry or hash with its top bit set comes
// out as eight hex digits and not as a negative number.
std::string Hex(int code) {
    char text[16];
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
}

// A hexadecimal floating literal: exact, and read back bit for bit.
std::string Exact(double value, int code) {
    // An infinity or a NaN would print as a word such as inf, which is no C++ literal, so it ends
    // the run here with the unit's code in the message.
    if (!isfinite(value))
        throw Failure{Hex(code) + ": a factor or offset that is not finite"};
    // The longest finite double needs 24 characters, as in -0x1.fffffffffffffp+1023, plus the
    // terminator.
    char text[40];
    snprintf(text, sizeof text, "%a", value);
    return text;
}

// Owns the holders that end up in the table while the units are evaluated. The destructor frees
// them on every way out of EvaluatedUnits, a thrown Failure included.
struct OwnTable {
    CatalogueBuilder::Table table;
    // One empty slot vector a group; group g is later read at index g - 1.
    OwnTable() : table(catalogue::kGroupCount) {}
    ~OwnTable() {
        for (std::vector<ConverterHolder*>& slot : table) {
            for (ConverterHolder* holder : slot)
                delete holder;
        }
    }
};

// An open-addressing index laid out as the library probes it: a power of two
// at least twice the names, linear probing, the first value of a name kept.
class IndexLayout {
public:
    // A null name is skipped, so a row's optional alias can be passed without a test. The pointer
    // is stored and not the text, so the name must outlive this object. The kOccupied flag marks
    // the entry as in use, since Write takes an entry of 0 for an empty slot.
    void Add(const wchar_t* name, uint32_t entry) {
        if (name != nullptr)
            m_names.push_back(std::make_pair(name, names::kOccupied | entry));
    }

    std::string Write(const char* index) const {
        size_t capacity = 16;
        // Duplicates count too. Eight names stay at 16 slots; nine need 18, so the capacity
        // doubles to 32. At least half the slots stay empty, which guarantees that the probing
        // below ends.
        while (capacity < 2 * m_names.size())
            capacity *= 2;
        std::vector<names::NameSlot> slots(capacity, names::NameSlot{0, 0});
        // A slot keeps the entry and the hash but no text, so the names are held beside the slots
        // for the comparison that finds duplicates.
        std::vector<const wchar_t*> held(capacity, nullptr);
        for (const std::pair<const wchar_t*, uint32_t>& n : m_names) {
            const unsigned hash = names::HashName(n.first);
            // Masking works as a remainder because the capacity is a power of two. With 16 slots a
            // hash of 0x2F starts at slot 15, and the next probe wraps to slot 0.
            for (size_t i = hash & (capacity - 1);; i = (i + 1) & (capacity - 1)) {
                if (held[i] == nullptr) {
                    held[i] = n.first;
                    slots[i] = names::NameSlot{n.second, hash};
                    break;
                }
                // Equal hashes alone do not make a duplicate: two different names may share one,
                // and then both need a slot. On a true duplicate the loop ends without storing,
                // which keeps the earlier value.
                if (slots[i].hash == hash && wcscmp(held[i], n.first) == 0)
                    break;
            }
        }
        std::ostringstream out;
        out << "NAME_INDEX(" << index << ", " << capacity << ")\n";
        for (size_t i = 0; i < capacity; ++i) {
            // Empty slots are left out; each line carries its slot number, so the gaps need no
            // line.
            if (slots[i].entry != 0)
                out << "NAME_SLOT(" << index << ", " << i << ", " << Hex(int(slots[i].entry))
                    << ", " << Hex(int(slots[i].hash)) << ")\n";
        }
        return out.str();
    }

private:
    // Names in the order added, with their flagged entries. That order decides both which
    // duplicate wins and where colliding names land.
    std::vector<std::pair<const wchar_t*, uint32_t> > m_names;
};

// The four name indexes, filled in the order the names have always been
// indexed, so that a name given twice keeps its first code.
std::string NameIndexes() {
    IndexLayout groups, units, symbols, formats;
    // The record whose name is null ends the table; the number formats below end the same way.
    for (const names::GroupNameRecord* r = names::kGroupNames; r->Name() != nullptr; ++r)
        groups.Add(r->Name(), static_cast<uint32_t>(r->code));
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t u = 0; u < rows.count; ++u) {
            const catalogue::UnitRow& row = rows.rows[u];
            units.Add(row.Name(), static_cast<uint32_t>(row.code));
            // Names and aliases share one index. The kAlias bit records which of the row's two
            // spellings matched, while the rest of the entry is the same unit code.
            units.Add(row.Alias(), names::kAlias | static_cast<uint32_t>(row.code));
        }
    }
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t u = 0; u < rows.count; ++u) {
            const catalogue::UnitRow& row = rows.rows[u];
            // Symbols count from 1, and the symbol code combines the row's code with that number.
            for (size_t k = 1; k <= row.SymbolCount(); ++k)
                symbols.Add(row.Symbol(k),
                            static_cast<uint32_t>(MakeSymbolCode(row.code, static_cast<int>(k))));
        }
    }
    for (const names::NumberFormatRecord* r = names::kNumberFormatNames; r->Name() != nullptr; ++r)
        formats.Add(r->Name(), static_cast<uint32_t>(r->format));
    return groups.Write("Groups") + units.Write("Units") + symbols.Write("Symbols") +
           formats.Write("Formats");
}

// The header of a generated file: what wrote it and how to rewrite it.
std::string Header(const char* what) {
    // The text passed in must consist of whole comment lines ending in a newline, because the
    // closing sentence is appended directly as one more comment line.
    return std::string(
               "// Generated by generators/evaluated-catalogue from the catalogue rows; do "
               "not edit.\n"
               "// Rewrite it with `cmake --build build/default --target "
               "evaluated-catalogue-update`\n"
               "// after changing a row; a test fails while it differs from what the rows "
               "give.\n"
               "//\n") +
           what + "// Include with the macros defined; they are undefined at the end.\n";
}

std::string NameSlots() {
    return Header(
               "// NAME_INDEX(index, capacity) and NAME_SLOT(index, slot, entry, hash): the\n"
               "// occupied slots of the name indexes (see names/NameHash.h).\n") +
           "// clang-format off\n" + NameIndexes() +
           "// clang-format on\n\n#undef NAME_INDEX\n#undef NAME_SLOT\n";
}

std::string WordIndex() {
    try {
        return Header(
                   "// WORD_CANDIDATE(code): the candidates of the ambiguous words, lists end to\n"
                   "// end; WORD_AMBIGUITY(index, key kind, key, first, count, decision): an\n"
                   "// ambiguous word, its text's record, its candidates and the decision whose\n"
                   "// reason is its note (-1: none); WORD_VOCABULARY_UNIT(index, unit) and\n"
                   "// WORD_PREFIX_BASE_UNIT(index, unit): the catalogue unit of each target (0:\n"
                   "// an expression); WORD_INDEX(index, bucket bits, count), and\n"
                   "// WORD_ENTRY_Exact and WORD_ENTRY_Folded(hash, kind, value): each index's\n"
                   "// words by hash (see words/WordIndex.h); each section is read only where\n"
                   "// its macro is defined.\n") +
               "// clang-format off\n" + words::index::WordIndexTables() +
               "// clang-format on\n\n#undef WORD_CANDIDATE\n#undef WORD_AMBIGUITY\n"
               "#undef WORD_VOCABULARY_UNIT\n#undef WORD_PREFIX_BASE_UNIT\n#undef WORD_INDEX\n"
               "#undef WORD_ENTRY_Exact\n#undef WORD_ENTRY_Folded\n";
    } catch (const std::string& why) {
        // main catches Failure alone, so the plain string thrown by the layout is wrapped here.
        throw Failure{why};
    }
}

std::string EvaluatedUnits() {
    OwnTable own;
    // Declared after the table it works on, so it is destroyed first, while the table still
    // exists.
    CatalogueBuilder builder(own.table, &catalogue::RowsOfGroup, kGroupRecipes,
                             catalogue::kGroupCount);
    // All groups are built before the problems are looked at; of several problems the first is the
    // one reported.
    for (int g = 1; g <= catalogue::kGroupCount; ++g)
        builder.BuildGroup(g);
    if (!builder.Problems().empty())
        throw Failure{builder.Problems().front()};

    // The distinct tags in the order first met; a tag's position is its id.
    std::vector<std::vector<int> > tags;
    // The unit lines are buffered because the tag lines go ahead of them in the output, yet the
    // full set of tags is known only after the last unit.
    std::ostringstream units;
    for (int g = 1; g <= catalogue::kGroupCount; ++g) {
        const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
        for (size_t u = 0; u < rows.count; ++u) {
            const int code = rows.rows[u].code;
            // The built table runs parallel to the rows: group g at g - 1, and the unit at its
            // row's position.
            const ConverterHolder* holder = own.table[static_cast<size_t>(g - 1)][u];
            const UnitConverter* converter = holder != nullptr ? holder->Converter() : nullptr;
            if (converter == nullptr)
                throw Failure{Hex(code) + ": no converter"};
            const char* kind = nullptr;
            double factor = 0.0, offset = 0.0;
            // Comparing typeid demands the exact class. An object of a derived class would pass a
            // dynamic_cast to its base, and its extra behaviour would be lost in the table; here
            // it reaches the failure below.
            if (typeid(*converter) == typeid(GenericConverter)) {
                kind = "Generic";
                // The offset stays 0.0 for this kind.
                factor = ConverterAccess::Factor(static_cast<const GenericConverter&>(*converter));
            } else if (typeid(*converter) == typeid(LinearConverter)) {
                const LinearConverter& linear = static_cast<const LinearConverter&>(*converter);
                kind = "Linear";
                factor = ConverterAccess::Factor(linear);
                offset = ConverterAccess::Offset(linear);
            } else {
                throw Failure{Hex(code) + ": a converter of another class"};
            }
            const int(&dim)[7] = converter->GetDimTag();
            const std::vector<int> tag(dim, dim + 7);
            size_t id = 0;
            // Units with tags A, B, A get the ids 0, 1, 0.
            while (id < tags.size() && tags[id] != tag)
                ++id;
            if (id == tags.size())
                tags.push_back(tag);
            units << "EVALUATED_UNIT(" << Hex(code) << ", " << kind << ", " << Exact(factor, code)
                  << ", " << Exact(offset, code) << ", " << id << ")\n";
        }
    }

    std::ostringstream out;
    out << Header(
               "// EVALUATED_TAG(id, L, M, T, I, Theta, N, J): the distinct dimension tags.\n"
               "// EVALUATED_UNIT(code, kind, factor, offset, tag id): every unit type in\n"
               "// ascending code, its converter as the definitions evaluate it.\n")
        << "// clang-format off\n"
           "#ifdef EVALUATED_TAG\n";
    for (size_t id = 0; id < tags.size(); ++id) {
        out << "EVALUATED_TAG(" << id;
        for (int e : tags[id])
            out << ", " << e;
        out << ")\n";
    }
    // Each kind of line sits under its own #ifdef, so an including file that defines one macro
    // skips the other section.
    out << "#endif\n#ifdef EVALUATED_UNIT\n"
        << units.str()
        << "#endif\n// clang-format on\n\n#undef EVALUATED_TAG\n#undef EVALUATED_UNIT\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    // An option counts only with a file after it; given alone, it is itself taken as the file
    // name.
    const bool nameSlots = argc == 3 && strcmp(argv[1], "--name-slots") == 0;
    const bool wordIndex = argc == 3 && strcmp(argv[1], "--word-index") == 0;
    // Also reached with three arguments and an unknown option. Exit code 2 sets wrong usage apart
    // from a failed run, which gives 1.
    if (argc != 2 && !nameSlots && !wordIndex) {
        std::cerr << "usage: evaluated-catalogue [--name-slots | --word-index] FILE\n";
        return 2;
    }
    const char* path = argv[argc - 1];
    try {
        // The text is finished before the file is opened, since opening truncates it.
        const std::string text = nameSlots   ? NameSlots()
                                 : wordIndex ? WordIndex()
                                             : EvaluatedUnits();
        // Binary mode keeps the line ends as written on every platform, so the bytes do not depend
        // on where the generator runs.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        // Closing flushes the buffer, so the test that follows also sees a write that fails at the
        // very end.
        file.close();
        if (!file) {
            std::cerr << "evaluated-catalogue: cannot write " << path << "\n";
            return 1;
        }
    } catch (const Failure& failure) {
        std::cerr << "evaluated-catalogue: " << failure.message << "\n";
        return 1;
    }
    return 0;
}
