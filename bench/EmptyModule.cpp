// An empty shared object: what loading any library costs, for comparison.
extern "C" __attribute__((visibility("default"))) int tivolen_bench_empty_module() {
    return 0;
}
