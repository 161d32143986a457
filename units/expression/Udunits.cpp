#include "expression/Dialects.h"

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace expression {

DialectAtom UdunitsAtom(const wchar_t*, size_t) {
    DialectAtom atom = {DialectAtom::kNone,    0.0, 0,
                        {0, 0, 0, 0, 0, 0, 0}, 0,   UnitExpression::eUnknownWord};
    return atom;
}

}  // namespace expression
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen
