// The word service's indexes as the generator writes them.
#ifndef TIVOLEN_UNITS_GENERATORS_WORDINDEX_H
#define TIVOLEN_UNITS_GENERATORS_WORDINDEX_H

#include <string>

namespace tivolen {
namespace platform {
namespace core {
namespace units {
namespace words {
namespace index {

/// The tables of units/words/WordIndex.inc, without its header; throws a
/// std::string saying why when the words cannot be laid out.
std::string WordIndexTables();

}  // namespace index
}  // namespace words
}  // namespace units
}  // namespace core
}  // namespace platform
}  // namespace tivolen

#endif
