// A CAD-style host over the C++17 facade: the model keeps every property in
// SI, a property grid shows them through the user's display profile, what the
// user types is read back in any unit of the property's quantity, and the
// profile is saved with the project and read again.
//
//     cad [PRESET]      (si, metric-engineering, us-architectural, ...)
#include <stdio.h>

#include <string>
#include <vector>

#include <tivolen/units/UnitsFacade.h>

namespace tu = tivolen::units;

struct Property {
    const char* name;
    const char* group;
    double si;
};

static void ShowGrid(const tu::Profile& profile, const std::vector<Property>& model) {
    for (const Property& p : model) {
        const int group = tu::GroupCode(p.group).value_or(0);
        printf("  %-12s %s\n", p.name, profile.FormatSi(p.si, group).value_or("?").c_str());
    }
}

int main(int argc, char** argv) {
    std::vector<Property> model = {
        {"Wall height", "Length", 2.7432},     {"Span", "Length", 7.3152},
        {"Floor load", "Pressure", 2394.0},    {"Set point", "Temperature", 294.261},
        {"Roof pitch", "Angle", 0.3947911196}, {"Beam force", "Force", 17792.886},
    };
    const char* preset = argc > 1 ? argv[1] : "us-architectural";
    std::optional<tu::Profile> profile = tu::Profile::Preset(preset);
    if (!profile) {
        fprintf(stderr, "no preset %s\n", preset);
        return 1;
    }
    printf("%s:\n", preset);
    ShowGrid(*profile, model);

    // What the user types into the grid: any unit of the property's quantity.
    const struct {
        size_t property;
        const char* text;
    } typed[] = {{0, "9' 6 1/2\""}, {1, "7300 mm"}, {2, "2.5 kN/m^2"},
                 {3, "70 degF"},    {0, "5'-13\""}, {2, "3 kg"}};
    for (const auto& t : typed) {
        Property& p = model[t.property];
        const tu::FieldRead read = profile->ReadSi(t.text, tu::GroupCode(p.group).value_or(0));
        if (read) {
            p.si = read.value.si;
            printf("  %s <- \"%s\" = %.17g in SI\n", p.name, t.text, p.si);
        } else {
            printf("  %s <- \"%s\" refused: %s at byte %zu\n", p.name, t.text, read.reason(),
                   read.error.offset);
        }
    }

    // The profile travels with the project file and comes back the same.
    const std::string saved = profile->ToJson();
    tvu_profile_error error;
    const std::optional<tu::Profile> again = tu::Profile::FromJson(saved, &error);
    if (!again) {
        fprintf(stderr, "the saved profile was refused at %s\n", error.key);
        return 1;
    }
    printf("profile saved (%zu bytes) and read again: %s\n", saved.size(),
           again->ToJson() == saved ? "the same" : "different");
    ShowGrid(*again, model);
    return 0;
}
