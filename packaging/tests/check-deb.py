#!/usr/bin/python3
"""Checks Debian packages that are driven from their extracted trees rather
than installed: what an installation would do that an extraction skips must
be nothing, and what the extracted files need must be declared.

    check-deb.py <folder> <package.deb>...

Each package is extracted by the caller into <folder>/<package name>. For each:
- it has no maintainer scripts (an installation would run them; the drive
  would not);
- every file lies under usr/;
- every clause of its Depends is met by a package installed on this machine
  or by one of the packages checked together;
- every shared library its ELF files link is owned by a package its Depends
  names (or lies in the extracted packages themselves).

It only reads the package database. Prints one line per package; exits 1
with the problems found.
"""
import os
import re
import subprocess
import sys

MAINTAINER_SCRIPTS = ("preinst", "postinst", "prerm", "postrm", "config", "triggers")
CLAUSE = re.compile(r"^([a-z0-9][a-z0-9+.-]*)(?::[a-z0-9-]+)?\s*(?:\(\s*(<<|<=|=|>=|>>)\s*([^)\s]+)\s*\))?$")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def field(deb, name):
    return run("dpkg-deb", "-f", deb, name).strip()


def parse_relations(text):
    """Depends text -> list of clauses, each a list of (name, op, version)."""
    clauses = []
    for clause in filter(None, (c.strip() for c in text.split(","))):
        alternatives = []
        for alternative in (a.strip() for a in clause.split("|")):
            match = CLAUSE.match(alternative)
            if not match:
                raise ValueError(f"unreadable relation: {alternative!r}")
            alternatives.append(match.groups())
        clauses.append(alternatives)
    return clauses


def installed_packages():
    """name -> list of (version, provides relations) of installed packages."""
    out = run("dpkg-query", "-W", "-f", "${db:Status-Abbrev}\t${Package}\t${Version}\t${Provides}\n")
    packages = {}
    for line in out.splitlines():
        status, name, version, provides = (line.split("\t") + ["", "", "", ""])[:4]
        if status.startswith("ii"):
            packages.setdefault(name, []).append((version, provides))
    return packages


def version_holds(version, op, wanted):
    if op is None:
        return True
    return subprocess.run(["dpkg", "--compare-versions", version, op.replace("<<", "lt").replace(">>", "gt")
                           .replace("<=", "le").replace(">=", "ge").replace("=", "eq"), wanted]).returncode == 0


def satisfied(alternative, available):
    name, op, wanted = alternative
    for version, _ in available.get(name, []):
        if version_holds(version, op, wanted):
            return True
    # A virtual package: met by a provider (versioned only when it says so).
    for entries in available.values():
        for _, provides in entries:
            for provided in parse_relations(provides) if provides else []:
                pname, pop, pversion = provided[0]
                if pname == name and (op is None or (pop == "=" and version_holds(pversion, op, wanted))):
                    return True
    return False


def elf_files(root):
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.islink(path) or not os.path.isfile(path):
                continue
            with open(path, "rb") as handle:
                if handle.read(4) == b"\x7fELF":
                    yield path


def needed_libraries(path):
    out = run("readelf", "-d", "-W", path)
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def owners(soname):
    result = subprocess.run(["dpkg-query", "-S", f"*/{soname}"], capture_output=True, text=True)
    found = set()
    for line in result.stdout.splitlines():
        packages, _, path = line.partition(": ")
        if os.path.basename(path) == soname:
            found.update(p.strip().split(":")[0] for p in packages.split(","))
    return found


def check(folder, debs):
    problems = []
    names = {deb: field(deb, "Package") for deb in debs}
    available = installed_packages()
    # The packages checked together stand in for each other.
    for deb, name in names.items():
        available.setdefault(name, []).append((field(deb, "Version"), field(deb, "Provides")))
    shipped = set()
    for name in names.values():
        for path in elf_files(os.path.join(folder, name)):
            shipped.add(os.path.basename(path))

    for deb, name in names.items():
        root = os.path.join(folder, name)
        members = run("sh", "-c", 'dpkg-deb --ctrl-tarfile "$1" | tar -t', "sh", deb).split()
        scripts = sorted(m[2:] for m in members if m.startswith("./") and m[2:] in MAINTAINER_SCRIPTS)
        if scripts:
            problems.append(f"{name}: maintainer scripts an extracted tree would skip: {', '.join(scripts)}")
        for entry in os.listdir(root):
            if entry != "usr":
                problems.append(f"{name}: installs outside /usr: /{entry}")

        depends = parse_relations(field(deb, "Depends"))
        for clause in depends:
            if not any(satisfied(alternative, available) for alternative in clause):
                text = " | ".join(n + (f" ({o} {v})" if o else "") for n, o, v in clause)
                problems.append(f"{name}: dependency not met on this machine: {text}")
        declared = {alternative[0] for clause in depends for alternative in clause}
        linked = 0
        for path in elf_files(root):
            for soname in needed_libraries(path):
                linked += 1
                if soname in shipped:
                    continue
                found = owners(soname)
                if not found & declared:
                    where = ", ".join(sorted(found)) or "no installed package"
                    problems.append(f"{name}: {os.path.relpath(path, root)} links {soname} "
                                    f"({where}) which Depends does not name")
        print(f"{name}: {len(depends)} dependencies met, {linked} library links declared")
    return problems


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check(sys.argv[1], sys.argv[2:])
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
