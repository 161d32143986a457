#!/usr/bin/env python3
"""Converts a column of a Dask data frame partition by partition, and checks
that the answer is bit for bit the one a single process gets.

    python3 dask_convert.py [SCHEDULER_ADDRESS]

Without an address the partitions run on local threads; with one (for
example tcp://scheduler:8786) they run on that Dask cluster, whose workers
need the tivolen_units package installed as here.
"""
import sys

import numpy as np
import pandas as pd
import dask.dataframe as dd

import tivolen_units as tu


def main(argv):
    if len(argv) > 1:
        from dask.distributed import Client
        Client(argv[1])  # becomes the default scheduler for compute()

    rng = np.random.default_rng(19)
    frame = pd.DataFrame({"span_ft": rng.uniform(0.0, 500.0, 200_000),
                          "load_psi": rng.uniform(0.0, 90.0, 200_000)})
    table = dd.from_pandas(frame, npartitions=8)

    # Each partition is a pandas Series; convert keeps its index.
    metres = table["span_ft"].map_partitions(tu.convert, "ft", "m", meta=("span_ft", "f8"))
    kilopascals = tu.convert(table["load_psi"], "psi", "kPa")  # the same, written for you

    single = tu.convert(frame["span_ft"], "ft", "m")
    same = np.array_equal(metres.compute().to_numpy().view(np.uint64),
                          single.to_numpy().view(np.uint64))
    print("partitions:", table.npartitions)
    print("span in m, first rows:", metres.head(3).tolist())
    print("load in kPa, mean:", float(kilopascals.mean().compute()))
    print("bit for bit the single-process answer:", same)
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
