#!/usr/bin/python3
"""Makes the release packages from the built files: the installer, the
portable zip and SHA256SUMS over both. The same inputs give the same bytes:
every time inside them is SOURCE_DATE_EPOCH (by default the time of the
checkout's last commit) and the files go in in one fixed order."""
import argparse
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import time
import zipfile

PRODUCT = "Ambrel-1"
HERE = pathlib.Path(__file__).resolve().parent
SAMPLES = ["stock.tsv", "payments.tsv", "plan.tsv"]


def source_date_epoch():
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    commit_time = subprocess.run(["git", "-C", str(HERE), "log", "-1", "--format=%ct"],
                                 check=True, capture_output=True, text=True).stdout
    return int(commit_time)


def release_texts(release_files):
    """The texts release_files wrote for makensis, by name (TITLE_stock_ru...)."""
    text = (release_files / "release_texts.nsh").read_text(encoding="utf-8-sig")
    return dict(re.findall(r'^!define (\w+) "(.*)"\r?$', text, re.MULTILINE))


def write_readme(target, version, texts):
    """README.txt for Notepad and every other editor: UTF-8 with a byte order
    mark and CR LF line ends."""
    text = (HERE / "README.txt.in").read_text(encoding="utf-8")
    text = text.replace("@VERSION@", version)
    text = re.sub(r"@(\w+)@", lambda match: texts[match.group(1)], text)
    if "@" in text:
        sys.exit("assemble: README.txt.in names an unknown value")
    target.write_bytes(b"\xef\xbb\xbf" + text.replace("\n", "\r\n").encode("utf-8"))


def write_zip(target, stage, names, epoch):
    """The files under one folder, in the given order, each with the commit's
    time and the same attributes."""
    stamp = time.gmtime(max(epoch, 315532800))[:6]  # a zip time starts in 1980
    partial = target.with_suffix(".partial")
    with zipfile.ZipFile(partial, "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(f"{PRODUCT}/{name}", date_time=stamp)
            entry.create_system = 0  # MS-DOS attributes, whoever builds it
            entry.external_attr = 0x20  # archive
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, (stage / name).read_bytes(), compresslevel=9)
    partial.replace(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--version", required=True)
    parser.add_argument("--makensis", required=True)
    parser.add_argument("--release-files", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("executables", nargs=4, type=pathlib.Path)
    args = parser.parse_args()
    epoch = source_date_epoch()

    stage = args.work / "stage"
    shutil.rmtree(args.work, ignore_errors=True)
    stage.mkdir(parents=True)
    names = []
    for source in args.executables + [args.release_files / name for name in SAMPLES]:
        shutil.copyfile(source, stage / source.name)
        names.append(source.name)
    write_readme(stage / "README.txt", args.version, release_texts(args.release_files))
    names.append("README.txt")
    shutil.copyfile(args.release_files / "release_texts.nsh", stage / "release_texts.nsh")
    # The installer keeps each file's time for the installed copy.
    for name in names:
        os.utime(stage / name, (epoch, epoch))

    shutil.rmtree(args.out, ignore_errors=True)
    args.out.mkdir(parents=True)
    setup = args.out / f"{PRODUCT}-{args.version}-setup.exe"
    portable = args.out / f"{PRODUCT}-{args.version}-portable.zip"
    write_zip(portable, stage, names, epoch)
    subprocess.run([args.makensis, "-V2", "-INPUTCHARSET", "UTF8", f"-DVERSION={args.version}",
                    f"-DSTAGE={stage}", f"-DOUTFILE={setup}", str(HERE / "installer.nsi")],
                   check=True, env=dict(os.environ, SOURCE_DATE_EPOCH=str(epoch)))

    sums = "".join(f"{hashlib.sha256(path.read_bytes()).hexdigest()}  {path.name}\n"
                   for path in (setup, portable))
    (args.out / "SHA256SUMS").write_text(sums, encoding="ascii")
    for path in (setup, portable):
        print(f"dist: {path} ({path.stat().st_size} bytes)")


if __name__ == "__main__":
    main()
