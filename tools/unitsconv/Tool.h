// The tool's commands over one catalogue view and one standard output. Each
// command lives in the file of its job: conversions in Convert.cpp, the
// catalogue look-ups in Lookup.cpp and Info.cpp; Tool.cpp picks the command
// and checks which options apply to it.
#ifndef UNITSCONV_TOOL_H
#define UNITSCONV_TOOL_H

#include <stddef.h>

#include <string>
#include <vector>

#include "Catalogue.h"
#include "Json.h"
#include "Numbers.h"
#include "Operand.h"
#include "Options.h"
#include "Output.h"

namespace unitsconv {

class Tool {
public:
    explicit Tool(const Options& options);

    /// Runs what the options ask; answers the exit status.
    int Run();

private:
    typedef std::vector<std::string> Operands;

    /// A named command and the options that apply to it.
    struct Command {
        const char* name;
        size_t operands;
        const char* takes;  // for "groups takes no operands"
        bool lookUp;        // a catalogue look-up: --json applies, --precision does not
        int (Tool::*run)(const Operands& operands);
    };
    static const Command kCommands[];

    // Convert.cpp
    int Convert(const std::string& value, const std::string& from, const std::string& to);
    int ConvertInput(const std::string& from, const std::string& to);
    int Factor(const Operands& operands);
    // Lookup.cpp
    int Groups(const Operands& operands);
    int Units(const Operands& operands);
    int Search(const Operands& operands);
    // Info.cpp
    int Info(const Operands& operands);
    // Codes.cpp
    int Code(const Operands& operands);
    // Level.cpp
    int Level(const Operands& operands);

    /// Fills `result`; false after saying on standard error why nothing was found.
    bool Find(const std::string& text, int accept, Resolution& result);
    /// Says why the pair does not convert; false when it does.
    bool Incompatible(const Resolution& from, const Resolution& to);
    // Operand.cpp
    /// Reads a unit argument: a catalogue name or code, or an expression; false
    /// after saying why it cannot be read. Notes on surprising units go to
    /// standard error.
    bool FindOperand(const std::string& text, UnitOperand& operand, int accept = kAcceptUnits);
    /// True for a text the library reads as an expression rather than as the
    /// word of one catalogue unit ("kN/m^2", and "kJ", a prefixed word).
    bool ReadsAsExpression(const std::string& text) const;
    bool Incompatible(const UnitOperand& from, const UnitOperand& to);
    /// With --strict: true, after saying why, for units of two groups.
    bool OutsideOneGroup(const UnitOperand& from, const UnitOperand& to);
    /// "Pressure [L^-1·M·T^-2]" for a unit, "'kN/m^2' [L^-1·M·T^-2]" for an expression.
    std::string Dimensioned(const UnitOperand& operand) const;
    /// Says on standard error which words of the text name units with a note;
    /// `shownAs`, when not empty, is how the user wrote the one unit.
    void SayNotes(const std::string& text, const std::string& shownAs);
    // Info.cpp
    int ExpressionInfo(const UnitOperand& operand);
    std::string GroupAndDimension(const UnitInfo& unit) const;
    /// Reads --format and --as into m_result; false after saying what is wrong.
    bool ChooseResultFormat(bool conversion);
    /// The value of a conversion: a number, or the text a composite symbol
    /// writes (5'-3 1/2"); false with a message for standard error.
    bool ReadValue(std::string_view text, const Resolution& from, double& value,
                   std::string& problem);
    /// A result as text, or false after saying on standard error why not.
    bool ResultOrError(double result, std::string& text);

    /// Flushes standard output; a failed write turns `status` into kFailed.
    int Finish(int status);

    /// One line of JSON, written by `write`.
    template <class Write>
    void PutJson(Write write) {
        std::string text;
        Json json(text);
        write(json);
        m_out.Put(text);
        m_out.Put('\n');
    }

    const Options& m_options;
    ResultFormat m_result;
    Catalogue m_catalogue;
    Output m_out;
};

}  // namespace unitsconv

#endif
