"""Compiles, without linking, the folder of trovana/ named by ONLY and the paths in FILES."""

from rig import build


def main():
    sources = build.selected_sources()
    # The benchmarks belong to the optimised build.
    preset = "release" if sources[0].is_relative_to(build.ROOT / "bench") else "checked"
    build.configure(preset)
    build.build(preset, [f"{source}^" for source in sources])
    print(f"Compiled {len(sources)} files")


if __name__ == "__main__":
    main()
