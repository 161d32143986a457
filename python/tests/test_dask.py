"""Dask: a column converted partition by partition is bit for bit the
single-process answer, on threads and on worker processes."""
import numpy as np
import pandas as pd
import pytest

import tivolen_units as tu

import dask.dataframe as dd


@pytest.fixture(scope="module")
def frame():
    rng = np.random.default_rng(7)
    values = rng.uniform(-1e4, 1e4, 50_000)
    values[::997] = np.nan
    return pd.DataFrame({"length": values, "temperature": rng.uniform(-60, 60, 50_000)},
                        index=np.arange(50_000) * 3)


def same_bits(a, b):
    return np.array_equal(np.asarray(a, dtype=np.float64).view(np.uint64),
                          np.asarray(b, dtype=np.float64).view(np.uint64))


@pytest.mark.parametrize("scheduler", ["threads", "processes"])
def test_map_partitions_is_the_single_process_answer(frame, scheduler):
    table = dd.from_pandas(frame, npartitions=7)
    lazy = table["length"].map_partitions(tu.convert, "ft", "m", meta=("length", "f8"))
    result = lazy.compute(scheduler=scheduler)
    expected = tu.convert(frame["length"], "ft", "m")
    assert list(result.index) == list(frame.index)
    assert same_bits(result, expected)

    lazy = table["temperature"].map_partitions(tu.convert, "degC", "DegreeFahrenheit",
                                               meta=("temperature", "f8"))
    assert same_bits(lazy.compute(scheduler=scheduler),
                     tu.convert(frame["temperature"], "degC", "DegreeFahrenheit"))


def test_convert_takes_dask_collections_directly(frame):
    table = dd.from_pandas(frame, npartitions=4)
    lazy = tu.convert(table["length"], tu.Unit("ft"), "m")
    assert same_bits(lazy.compute(), tu.convert(frame["length"], "ft", "m"))

    array = dd.from_pandas(frame, npartitions=4)["length"].to_dask_array(lengths=True)
    assert same_bits(tu.convert(array, "ft", "m").compute(),
                     tu.convert(frame["length"].to_numpy(), "ft", "m"))


def test_a_bad_unit_fails_when_the_graph_is_built_not_in_a_worker(frame):
    table = dd.from_pandas(frame, npartitions=2)
    with pytest.raises(tu.IncompatibleUnitsError):
        tu.convert(table["length"], "ft", "s")
    with pytest.raises(tu.UnknownUnitError):
        tu.convert(table["length"], "ft", "Fooot")


def test_the_example_runs_on_a_cluster():
    # The README's cluster recipe: a scheduler with worker processes, and the
    # example pointed at its address.
    import os
    import subprocess
    import sys

    from dask.distributed import LocalCluster

    example = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                           "python", "dask_convert.py")
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster:
        done = subprocess.run([sys.executable, example, cluster.scheduler_address],
                              capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    assert "bit for bit the single-process answer: True" in done.stdout


def _readme_cluster_commands():
    """The README's commands that start a scheduler and a worker, as words."""
    import os
    import re
    import shlex

    readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    found = {}
    for line in text.splitlines():
        command = re.match(r"^(\S*python\S*) -m dask (scheduler|worker)\b([^#]*)", line.strip())
        if command:
            found[command.group(2)] = [command.group(1)] + shlex.split(command.group(3))
    return found


def test_the_readmes_cluster_commands_start_workers_that_import_the_package(tmp_path):
    # The commands as a user types them, with the interpreter the package is
    # installed in; the test adds only a free port and a file that tells the
    # worker and the example the scheduler's address.
    import json
    import os
    import subprocess
    import sys
    import time

    commands = _readme_cluster_commands()
    assert set(commands) == {"scheduler", "worker"}, commands
    for words in commands.values():
        # The environment's interpreter, which sees the installed package.
        assert words[0] == ".venv/bin/python", words
    scheduler_file = str(tmp_path / "scheduler.json")
    python = sys.executable
    started = []
    try:
        started.append(subprocess.Popen(
            [python, "-m", "dask", "scheduler"] + commands["scheduler"][1:]
            + ["--port", "0", "--no-dashboard", "--scheduler-file", scheduler_file],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + 120
        while not os.path.exists(scheduler_file) and time.monotonic() < deadline:
            time.sleep(0.1)
        time.sleep(0.2)  # written whole before it is read
        with open(scheduler_file, encoding="utf-8") as f:
            address = json.load(f)["address"]
        worker_args = [address if word.startswith("tcp://") else word
                       for word in commands["worker"][1:]]
        started.append(subprocess.Popen(
            [python, "-m", "dask", "worker"] + worker_args + ["--nworkers", "2", "--no-dashboard"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        example = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                               "examples", "python", "dask_convert.py")
        done = subprocess.run([python, example, address], capture_output=True,
                              text=True, timeout=300)
    finally:
        for process in reversed(started):
            process.terminate()
        for process in started:
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
    assert done.returncode == 0, done.stderr
    assert "bit for bit the single-process answer: True" in done.stdout
