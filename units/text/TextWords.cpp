#include "text/TextWords.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Utf8.h"
#include "text/ValueText.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace text {

namespace {

// Each display text and the unit types it names, ascending; built once on
// first use and read-only afterwards.
// Looked up by a view of the parser's word, so a look-up allocates nothing.
typedef std::map<std::wstring, std::vector<int>, std::less<> > TextIndex;

const TextIndex& Index() {
    static const TextIndex index = [] {
        TextIndex built;
        for (int g = 1; g <= catalogue::kGroupCount; ++g) {
            const catalogue::GroupRows rows = catalogue::RowsOfGroup(g);
            for (const catalogue::UnitRow* row = rows.rows; row != rows.rows + rows.count; ++row) {
                for (size_t k = 1; k <= row->SymbolCount(); ++k) {
                    const catalogue::SymbolRecord& symbol = *row->Record(k);
                    const int type = row->code;
                    if (symbol.form != Form::kPlain ||
                        MakeSymbolCode(type, static_cast<int>(k)) == kUnitlessSymbol)
                        continue;
                    std::vector<int>& units = built[utf::Utf8ToWide(symbol.text)];
                    if (std::find(units.begin(), units.end(), type) == units.end())
                        units.push_back(type);
                }
            }
        }
        for (TextIndex::value_type& entry : built)
            std::sort(entry.second.begin(), entry.second.end());
        return built;
    }();
    return index;
}

}  // namespace

bool DisplayTextWord(const wchar_t* word, size_t length, expression::WordMatch& match) {
    if (word == nullptr || length == 0)
        return false;
    try {
        const TextIndex& index = Index();
        const TextIndex::const_iterator found = index.find(std::wstring_view(word, length));
        if (found == index.end())
            return false;
        const std::vector<int>& units = found->second;
        if (units.size() == 1) {
            match.kind = expression::WordMatch::kUnit;
            match.unit = units.front();
        } else {
            match.kind = expression::WordMatch::kAmbiguous;
            match.candidates = units.data();
            match.candidateCount = units.size();
        }
        return true;
    } catch (...) {
        return false;  // no memory for the index: the word is unknown, not a crash
    }
}

}  // namespace text
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
