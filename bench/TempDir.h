// A private temporary folder for the run, removed with everything in it when
// the program ends.
#ifndef TIVOLEN_UNITS_BENCH_TEMPDIR_H
#define TIVOLEN_UNITS_BENCH_TEMPDIR_H

#include <string>

namespace bench {

/// The folder's path, made on first use; empty if it could not be made.
const std::string& TempDir();

}  // namespace bench

#endif
