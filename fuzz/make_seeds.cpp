// Writes the committed starting corpus and the name dictionary from the library's
// own enumeration, in the input encodings the fuzz targets read:
//   make_seeds <fuzz folder>
// writes <fuzz folder>/corpus/{codes,names,converters,text}/ and names.dict.
#include <stdio.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "FuzzSupport.h"

namespace {

using namespace fuzz;

// Ends the whole run with status 1 when the file cannot be opened, so callers have no result to
// look at. A failed open leaves the stream in a failed state, which the one test after the write
// also catches. The folder must exist already, since a stream does not create it.
void Write(const std::string& path, const Output& out) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.bytes.data()),
               static_cast<std::streamsize>(out.bytes.size()));
    if (!file) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        exit(1);
    }
}

// Seeds are kept small, since the fuzzer mutates them and its speed falls
// with the input length: records are split into files of about kSeedBytes.
const size_t kSeedBytes = 1024;

// Gathers records in one buffer and writes it out as numbered files. The size is tested only
// before a record is begun, so a record is never split over two files, and a file may run past
// kSeedBytes by part of its last record.
class SeedFiles {
public:
    SeedFiles(std::string dir, const char* prefix) : m_dir(std::move(dir)), m_prefix(prefix) {}
    // Writes the last, partly filled buffer; without it the records since the previous flush would
    // be lost.
    ~SeedFiles() { Flush(); }
    // Returns the shared buffer, to which the caller appends one whole record. At 1023 bytes the
    // next record still joins the file; at 1024 the buffer is written and emptied first. Bytes
    // added through an older reference after a later call land in the newer record.
    Output& Record() {
        if (m_out.bytes.size() >= kSeedBytes)
            Flush();
        return m_out;
    }
    void Flush() {
        // An empty buffer makes no file and uses up no number.
        if (m_out.bytes.empty())
            return;
        char name[32];
        snprintf(name, sizeof name, "%s%03zu", m_prefix, m_count++);
        Write(m_dir + "/" + name, m_out);
        m_out.bytes.clear();
    }

private:
    std::string m_dir;
    // Held as a pointer, so the text must outlive the object; the callers pass string literals.
    const char* m_prefix;
    Output m_out;
    size_t m_count = 0;
};

// The first call, with no array, gives the count that sizes the vector; the second fills it. The
// vector has to have its full size before data() is handed over.
std::vector<int> TypesOf(int group) {
    std::vector<int> types(tu::UnitsUtilities::GetUnitTypes(group, nullptr));
    tu::UnitsUtilities::GetUnitTypes(group, types.data());
    return types;
}

std::vector<int> SymbolsOf(int type) {
    std::vector<int> symbols(tu::UnitsUtilities::GetUnitSymbols(type, nullptr));
    tu::UnitsUtilities::GetUnitSymbols(type, symbols.data());
    return symbols;
}

// One record of the codes target.
void CodesRecord(Output& out, int a, int b, size_t i) {
    // The order and width of these fields are the record's format: a field added, dropped or moved
    // here shifts everything the target reads after it.
    PutCode(out, a);
    PutCode(out, b);
    PutSpecialValue(out, i);
    // A 1 stands alone, while a 0 is followed by a replacement code. With the target's flag below,
    // each record replaces exactly one side: i = 4 writes 1, then 0 and a; i = 5 writes 0 and b,
    // then 1.
    if (i % 2 == 0) {
        out.U8(1);  // keep the source
    } else {
        out.U8(0);
        PutCode(out, b);
    }
    out.U8(static_cast<uint8_t>(i % 2));  // keep or replace the target
    if (i % 2 == 0)
        PutCode(out, a);
    out.U8(static_cast<uint8_t>(i % 8));  // formats -1 to 6
    PutCatalogueTag(out, a);
    PutSpecialValue(out, i + 7);
    out.U8(static_cast<uint8_t>(i % 3));
    out.U8(static_cast<uint8_t>(i % 20));  // array length
    // The cast keeps the low eight bits, so the layouts start again after 256 records.
    out.U8(static_cast<uint8_t>(i));       // array layout
}

// The counter i runs on through all groups and into the odd codes, so the choices CodesRecord
// derives from it keep cycling instead of restarting with each group. Every group needs at least
// one unit type, for front() and for the modulo on the neighbour's list.
void CodesSeeds(const std::string& dir) {
    const std::vector<int>& groups = Known().groups;
    SeedFiles files(dir, "codes");
    size_t i = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<int> types = TypesOf(groups[g]);
        CodesRecord(files.Record(), groups[g], types.front(), i++);
        for (size_t u = 0; u < types.size(); ++u) {
            // The index wraps, so the last unit is paired with the first, and a group's only unit
            // with itself.
            CodesRecord(files.Record(), types[u], types[(u + 1) % types.size()], i++);
            for (int symbol : SymbolsOf(types[u]))
                CodesRecord(files.Record(), symbol, types[(u + 3) % types.size()], i++);
            // A neighbouring group, for tags that several groups share.
            const std::vector<int> next = TypesOf(groups[(g + 1) % groups.size()]);
            CodesRecord(files.Record(), types[u], next[u % next.size()], i++);
        }
        // One past the last unit, and a group code used as a unit.
        CodesRecord(files.Record(), groups[g] + static_cast<int>(types.size()) + 1, groups[g], i++);
    }
    // Codes that name nothing, with the high bits set, and the unset marker.
    SeedFiles odd(dir, "odd");
    // A code holds the unit in bits 0-11, the group in bits 12-19 and the symbol in bits 20-27. So
    // 0x402017 is symbol 4 of unit 0x17 in group 2, and 0x70202017 is symbol 2 of that unit with
    // bits 28 to 30 set as well.
    const int codes[] = {0,          -1,       0x5,
                         0x45000,    0x45001,  0x10002017,
                         0x70202017, 0x402017, static_cast<int>(0x80000000u),
                         0x7fffffff, 0xfffff,  0x1001};
    for (int a : codes) {
        for (int b : {0x2001, 0x1001, -1})
            CodesRecord(odd.Record(), a, b, i++);
    }
}

// Writes a selector, a length byte and one byte per character. A name must therefore have at most
// 255 characters, each fitting a byte; a longer one would have its length cut to eight bits and
// its tail read as further records.
void PutBytesName(Output& out, const std::wstring& name) {
    out.U8(1);
    out.U8(static_cast<uint8_t>(name.size()));
    for (wchar_t c : name)
        out.U8(static_cast<uint8_t>(c));
}

void NamesSeeds(const std::string& dir) {
    const std::vector<std::wstring>& names = KnownNames();
    SeedFiles files(dir, "names");
    for (const std::wstring& name : names)
        PutBytesName(files.Record(), name);
    Output odd;
    PutBytesName(odd, L"");  // empty
    odd.U8(4);               // null
    PutBytesName(odd, L"length");
    PutBytesName(odd, L"KipFootPerDegreePerFoot");
    PutBytesName(odd, L"GENERAL");
    odd.U8(3);  // UTF-8: "Meter" with a non-ASCII e
    const char utf8[] = "M\xc3\xa9ter";
    // Leaves out the terminating NUL: the length is 6, because the accented letter takes two
    // bytes.
    odd.U8(static_cast<uint8_t>(sizeof utf8 - 1));
    for (size_t i = 0; i + 1 < sizeof utf8; ++i)
        odd.U8(static_cast<uint8_t>(utf8[i]));
    odd.U8(5);  // long: "Foot" repeated
    odd.U8(8);
    // The repeated name is itself a complete encoded name, with its own selector and length.
    PutBytesName(odd, L"Foot");
    odd.U8(2);  // a near-match: a prefix of the first name
    odd.U16(0);
    odd.U8(1);
    odd.U8(0xff);
    Write(dir + "/odd000", odd);
}

void PushUnit(Output& out, int code) {
    out.U8(2);
    PutCode(out, code);
}

void ConvertersSeeds(const std::string& dir) {
    const std::vector<int>& groups = Known().groups;
    SeedFiles files(dir, "units");
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<int> types = TypesOf(groups[g]);
        for (size_t u = 0; u < types.size(); ++u) {
            // Taken once per unit, so the whole run of operations stays in one file. The two units
            // go first because the operations after them work on what has been pushed, and the
            // pops come last.
            Output& out = files.Record();
            PushUnit(out, types[u]);
            PushUnit(out, types[(u + 1) % types.size()]);
            out.U8(6);  // factor
            out.U8(7);  // conversions with the unit's own tag
            PutSpecialValue(out, u);
            PutCatalogueTag(out, types[u]);
            out.U8(3);   // product
            out.U8(5);   // clone
            out.U8(4);   // quotient
            out.U8(8);   // copies
            out.U8(11);  // tag helpers
            PutCatalogueTag(out, types[u]);
            // Adding 1 to a group code gives its unit number 1, as 0x2000 gives 0x2001, so the
            // second tag comes from the neighbouring group.
            PutCatalogueTag(out, groups[(g + 1) % groups.size()] + 1);
            for (int k = 0; k < 5; ++k)
                out.U8(9);  // pop
        }
    }
    // Factors and tags that break careless arithmetic.
    Output odd;
    // The offsets i + 3 and i + 5 run past the last index in the final rounds, so PutSpecialValue
    // has to accept such an index.
    for (size_t i = 0; i < SpecialValues().size(); ++i) {
        odd.U8(0);
        PutSpecialValue(odd, i);
        odd.U8(0);  // raw tag: the extreme exponents
        // One value for each of the seven exponents. The smallest int is written as a subtraction
        // because 2147483648 does not fit an int, and a list of mixed types would not compile
        // here.
        for (int e : {2147483647, -2147483647 - 1, 1, -1, 0, 2147483647, -2147483647 - 1})
            odd.I32(e);
        odd.U8(1);
        PutSpecialValue(odd, i + 3);
        odd.U8(3);
        odd.U8(4);
        odd.U8(6);
        odd.U8(7);
        PutSpecialValue(odd, i + 5);
        odd.U8(1);
        for (int k = 0; k < 7; ++k)
            odd.U8(8);  // all zero: the dimensionless tag
    }
    Write(dir + "/odd000", odd);
}

// Names go between the quotes unescaped, so they must be plain ASCII without quotation marks or
// backslashes for the fuzzer to read each line as one entry.
void Dictionary(const std::string& path) {
    std::ofstream file(path, std::ios::trunc);
    file << "# Every global name the library holds, for the names target.\n";
    for (const std::wstring& name : KnownNames()) {
        file << '"';
        for (wchar_t c : name)
            file << static_cast<char>(c);
        file << "\"\n";
    }
}

// One input per file: a symbol, a format, a precision, a value and a text.
void TextSeeds(const std::string& dir) {
    struct TextCase {
        const wchar_t* symbol;
        int format;
        int precision;  // a power of two is written with the top bit set
        double value;
        const char* text;
    };
    // A literal is broken after a hex escape when the next character is a hex digit: without the
    // break, the 34 after \xB0 would be taken into the escape.
    const TextCase cases[] = {
        {L"Inch_FootPrimeInchDoublePrime", 2, 2, 63.5, "5' 3.5\""},
        {L"Inch_FootPrimeDashInchDoublePrime", 5, 0, -11.999, "5 ft 3 in"},
        {L"Inch_FootPrimeInchDoublePrime_Fraction", 5, 16, 71.984375, "5'-11 63/64\""},
        {L"Inch_FootPrimeDashInchDoublePrime_Fraction", 5, 32, 62.99212598425197,
         "5\xE2\x80\xB2-3 1/2\xE2\x80\xB3"},
        {L"Inch_DoublePrime_Fraction", 5, 256, 0.001953125, "63 1/2\""},
        {L"Inch_DoublePrimeDash_Fraction", 5, 2, -0.75, "63-1/2''"},
        {L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime", 2, 1, 12.5824,
         "12\xC2\xB0"
         "34\xE2\x80\xB2"
         "56\xE2\x80\xB3"},
        {L"Degree_DegreedMinutePrimeSecondDoublePrime", 0, 3, 29.99999, "12d34'56.5\""},
        {L"Degree_DegreeDegreeMinutePrimeSecondDoublePrime_Surveyor", 2, 0, -45.0,
         "S 45d30'15\" W"},
        {L"Second_MinutePrimeSecondDoublePrime", 4, 6, 90.5, "1'30\""},
        {L"kgPercm2", 5, 0, 1.5, "1.5 kg/cm\xC2\xB2"},
        {L"deg", 3, 17, 1e-300, "30\xC2\xB0"},
        {L"m", 1, 99, 1.7976931348623157e308, "+2e3 m"},
        {L"degreeF_OneChar", 5, 0, -0.0, "-40 \xE2\x84\x89"},
    };
    const std::vector<int>& symbols = Known().symbols;
    size_t count = 0;
    for (const TextCase& item : cases) {
        tu::UnitSymbol code = tu::eNoUnitSymbol;
        // A name the library does not know is passed over before count advances, so the file
        // numbers stay without gaps.
        if (tu::UnitsUtilities::GetUnitSymbol(item.symbol, code) != tu::eOk)
            continue;
        // The text target takes a position in this same list, modulo its size, so the position
        // found here leads back to the same symbol. The list's order is thus part of the seed's
        // meaning.
        size_t index = 0;
        while (index < symbols.size() && symbols[index] != code)
            ++index;
        Output out;
        out.U8(1);
        out.U16(static_cast<uint16_t>(index));
        // The target subtracts 1 again, so format 5 is stored as 6, and -1 would be stored as 0.
        out.U8(static_cast<uint8_t>(item.format + 1));
        int log = 0;
        // Finds the smallest power of two not below the precision. For a fraction symbol 16 gives
        // log 4 and the byte 0x84, read back as 1 << 4; 256 gives 0x88, and would not fit the
        // plain form. Precision 17 stops at 32, is no power of two, and is stored as 17 + 4 = 21.
        while ((1 << log) < item.precision)
            ++log;
        const bool fraction = item.precision >= 2 && (1 << log) == item.precision &&
                              wcsstr(item.symbol, L"_Fraction") != nullptr;
        out.U8(static_cast<uint8_t>(fraction ? 0x80 | log : item.precision + 4));
        out.U8(0x80);  // a raw double follows
        uint64_t bits;
        // Copying the bits keeps values such as -0.0 and 1e-300 exact. The low half goes first:
        // 1.5 is written as 0, then 0x3FF80000.
        memcpy(&bits, &item.value, sizeof bits);
        out.U32(static_cast<uint32_t>(bits));
        out.U32(static_cast<uint32_t>(bits >> 32));
        // The text has no length or terminator, because the target takes all remaining bytes as
        // text. That is why each case needs a file of its own.
        for (const char* c = item.text; *c != '\0'; ++c)
            out.U8(static_cast<uint8_t>(*c));
        char name[32];
        snprintf(name, sizeof name, "text%03zu", count++);
        Write(dir + "/" + name, out);
    }
}

// One expression per file, as its UTF-8 bytes.
void ExpressionSeeds(const std::string& dir) {
    // Well-formed expressions stand beside broken ones, such as "((m)" with its unclosed bracket,
    // so that the error paths have seeds too.
    const char* const seeds[] = {
        "kN/m^2",
        "W/(m2\xC2\xB7K)",
        "ft*lbf",
        "W/m2/K",
        "m\xC2\xB2",
        "s\xE2\x81\xBB\xC2\xB9",
        "(m/s)\xC2\xB2",
        "m^(-2)",
        "s**2",
        "1e-3*m",
        "1000 m",
        "degC",
        "degC/min",
        "BTUIT/(h\xC2\xB7"
        "ft2\xC2\xB7"
        "degreeF)",
        "kg/cm\xC2\xB2",
        "\xC2\xB5m",
        "m^65",
        "2m",
        "((m)",
        "kN/fot",
        "KipFootPerDegreePerFoot,   ",
    };
    size_t count = 0;
    for (const char* seed : seeds) {
        Output out;
        for (const char* c = seed; *c != '\0'; ++c)
            out.U8(static_cast<uint8_t>(*c));
        char name[32];
        snprintf(name, sizeof name, "expression%03zu", count++);
        Write(dir + "/" + name, out);
    }
}

// The expression target's dictionary: its operators and some words.
void ExpressionDictionary(const std::string& path) {
    std::ofstream file(path, std::ios::trunc);
    file << "# Operators, superscripts and words of unit expressions.\n";
    // The doubled backslashes put the escape itself into the file, as the characters \xC2, which
    // the fuzzer turns into a byte when it loads the dictionary.
    const char* const tokens[] = {
        "*",          "/",
        "^",          "**",
        "(",          ")",
        " ",          "^-",
        "\\xC2\\xB7", "\\xE2\\x8B\\x85",
        "\\xC3\\x97", "\\xC2\\xB2",
        "\\xC2\\xB3", "\\xE2\\x81\\xBB",
        "\\xC2\\xB9", "1e-3",
        "0.3048",     "m",
        "kN",         "ft",
        "lbf",        "degC",
        "m2",         "s",
        "K",          "W",
        "lb",         "Pa",
    };
    for (const char* token : tokens)
        file << '"' << token << "\"\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <fuzz folder>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    const std::string corpus = root + "/corpus";
    // The parent comes first, since mkdir creates one level only; the fuzz folder itself must
    // exist. The result is not looked at because a folder left from an earlier run is fine, and a
    // missing one stops the first Write into it. Old seeds are overwritten by name, and files with
    // other names stay.
    for (const std::string& d : {corpus, corpus + "/codes", corpus + "/names",
                                 corpus + "/converters", corpus + "/text", corpus + "/expression"})
        mkdir(d.c_str(), 0755);
    CodesSeeds(corpus + "/codes");
    NamesSeeds(corpus + "/names");
    ConvertersSeeds(corpus + "/converters");
    TextSeeds(corpus + "/text");
    ExpressionSeeds(corpus + "/expression");
    Dictionary(root + "/names.dict");
    ExpressionDictionary(root + "/expression.dict");
    return 0;
}
