"""The frame shared by every family's exporter, for pictures and sounds alike.

A family lists its outputs as jobs: a file name under Resources/, the source files it is made from, a
description of its options, and a function that writes it. `run()` then remakes only the jobs whose key
changed, in parallel, and says what it did:

    family = Family("shell", __file__)
    family.add("Splash.png", ["splash.svg"], "768x1024", make_splash)
    family.run()

A job's key hashes its sources, its options, the family's exporter and the repository's modules that it
imports (these among them), so editing any of them remakes what depends on it. The keys and the outputs' hashes are kept in the family's cache
folder (manifest.json): an output edited or deleted by hand is made again, and an output that the family
no longer lists is removed from Resources/.

Every exporter takes the same arguments, which tools/assets/export_all passes:
    --out DIR     where outputs go (default: the repository's Resources/)
    --cache DIR   the family's cache folder (default: build/assets/<family>/)
    --jobs N      how many jobs run at once (default: the number of processors)
    --force       remake everything
"""

from __future__ import annotations

import argparse
import concurrent.futures
import hashlib
import json
import os
import sys
import tempfile
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Sequence

REPO = Path(__file__).resolve().parents[2]


def _repo_modules() -> list[Path]:
    """The repository's Python modules that this exporter has loaded: editing one remakes all."""
    files = set()
    for module in list(sys.modules.values()):
        name = getattr(module, "__file__", None)
        if name and Path(name).resolve().is_relative_to(REPO):
            files.add(Path(name).resolve())
    return sorted(files)


def sha256_file(path: Path) -> str:
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


@dataclass
class Job:
    output: str  # name relative to --out
    inputs: list[Path]
    options: str
    make: Callable[[Path], None]  # writes the output to the path it is given


class Family:
    def __init__(self, name: str, exporter: str | Path, argv: Sequence[str] | None = None):
        self.name = name
        self.exporter = Path(exporter).resolve()
        self.source_dir = self.exporter.parent
        args = self._parse(argv)
        self.out = Path(args.out).resolve()
        self.cache = Path(args.cache).resolve()
        self.jobs_at_once = max(1, args.jobs)
        self.force = args.force
        self.jobs: list[Job] = []

    def _parse(self, argv: Sequence[str] | None) -> argparse.Namespace:
        parser = argparse.ArgumentParser(prog=f"assets/{self.name}/export")
        parser.add_argument("--out", default=REPO / "Resources")
        parser.add_argument("--cache", default=REPO / "build" / "assets" / self.name)
        parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
        parser.add_argument("--force", action="store_true")
        return parser.parse_args(argv)

    def source(self, name: str | Path) -> Path:
        """A source file, by its name relative to the family's folder."""
        return (self.source_dir / name).resolve()

    def add(self, output: str, inputs: Iterable[str | Path], options: str,
            make: Callable[[Path], None]) -> None:
        if any(job.output == output for job in self.jobs):
            raise ValueError(f"{self.name}: {output} is listed twice")
        self.jobs.append(Job(output, [self.source(p) for p in inputs], options, make))

    # The key of a job: everything that can change its bytes.
    def key(self, job: Job) -> str:
        h = hashlib.sha256()
        for path in [self.exporter, *self._modules, *job.inputs]:
            name = path.relative_to(REPO) if path.is_relative_to(REPO) else path.name
            h.update(str(name).encode() + b"\0" + path.read_bytes() + b"\0")
        h.update(job.output.encode() + b"\0" + job.options.encode())
        return h.hexdigest()

    def run(self) -> int:
        manifest_path = self.cache / "manifest.json"
        old = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
        new: dict[str, dict[str, str]] = {}
        stale: list[tuple[Job, str]] = []
        self._modules = _repo_modules()
        for job in self.jobs:
            key = self.key(job)
            target = self.out / job.output
            record = old.get(job.output, {})
            if (not self.force and record.get("key") == key and target.exists()
                    and sha256_file(target) == record.get("sha256")):
                new[job.output] = record
            else:
                stale.append((job, key))

        failed = self._make_all(stale, new)
        removed = self._remove_dropped(old, new)
        self.cache.mkdir(parents=True, exist_ok=True)
        manifest_path.write_text(json.dumps(new, indent=1, sort_keys=True) + "\n")
        made = len(stale) - len(failed)
        summary = {"made": made, "failed": len(failed), "removed": len(removed),
                   "unchanged": len(self.jobs) - len(stale)}
        (self.cache / "summary.json").write_text(json.dumps(summary) + "\n")
        self._report(summary)
        return 1 if failed else 0

    def _make_all(self, stale: list[tuple[Job, str]], new: dict) -> list[str]:
        failed: list[str] = []
        with concurrent.futures.ThreadPoolExecutor(self.jobs_at_once) as pool:
            futures = {pool.submit(self._make, job): (job, key) for job, key in stale}
            for future in concurrent.futures.as_completed(futures):
                job, key = futures[future]
                try:
                    new[job.output] = {"key": key, "sha256": future.result()}
                    print(f"{self.name}: made {job.output}", flush=True)
                except Exception as error:  # one broken picture must not hide the others
                    # The first failure gets its traceback; the rest, which often share its
                    # cause, a line each.
                    detail = traceback.format_exc() if not failed else f"{error!r}\n"
                    failed.append(job.output)
                    print(f"{self.name}: FAILED {job.output}: {detail}", end="",
                          file=sys.stderr, flush=True)
        return failed

    # Writes next to the target and renames, so that a failed job leaves no half file behind.
    def _make(self, job: Job) -> str:
        target = self.out / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        fd, tmp = tempfile.mkstemp(prefix=".part-", suffix=target.suffix, dir=target.parent)
        os.close(fd)
        try:
            job.make(Path(tmp))
            os.chmod(tmp, 0o644)
            os.replace(tmp, target)
        finally:
            if os.path.exists(tmp):
                os.unlink(tmp)
        return sha256_file(target)

    def _remove_dropped(self, old: dict, new: dict) -> list[str]:
        dropped = sorted(set(old) - {job.output for job in self.jobs})
        for output in dropped:
            (self.out / output).unlink(missing_ok=True)
            print(f"{self.name}: removed {output}, which is no longer made", flush=True)
        return dropped

    def _report(self, summary: dict) -> None:
        if not (summary["made"] or summary["failed"] or summary["removed"]):
            print(f"{self.name}: nothing changed ({summary['unchanged']} up to date)", flush=True)
            return
        parts = [f"{summary['made']} made", f"{summary['unchanged']} up to date"]
        if summary["removed"]:
            parts.append(f"{summary['removed']} removed")
        if summary["failed"]:
            parts.append(f"{summary['failed']} FAILED")
        print(f"{self.name}: " + ", ".join(parts), flush=True)

    def outputs(self) -> list[Path]:
        return [self.out / job.output for job in self.jobs]


def main(family: Family) -> None:
    """The last line of an exporter: `exporter.main(family)`."""
    sys.exit(family.run())
