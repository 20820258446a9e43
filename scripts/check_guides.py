"""Checks that the guides in docs/ and the README show their examples exactly as the files are.

A guide shows an example whole, in a fenced block after a marker that names its file:

    <!-- example: examples/guides/ui-grid.cpp -->
    ```cpp
    ...
    ```
    <!-- end of example -->

With --write, the blocks are filled in from the files instead. Every file of examples/guides/ must
be shown by some guide.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
EXAMPLES = ROOT / "examples" / "guides"
REGION = re.compile(
    r"(<!-- example: (?P<path>\S+) -->\n```cpp\n)(?P<code>.*?)(```\n<!-- end of example -->)", re.S
)


def main(write):
    problems, shown = [], set()
    for guide in [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]:
        text = guide.read_text(encoding="utf-8")

        def compare(match):
            path = ROOT / match["path"]
            name = guide.relative_to(ROOT)
            if not path.is_file():
                problems.append(f"{name} shows {match['path']}, which does not exist")
                return match[0]
            shown.add(path)
            code = path.read_text(encoding="utf-8")
            if match["code"] != code and not write:
                problems.append(f"{name} shows {match['path']} otherwise than it is")
            return match[1] + code + match[4]

        updated = REGION.sub(compare, text)
        if write and updated != text:
            guide.write_text(updated, encoding="utf-8")
    for example in sorted(EXAMPLES.glob("*.cpp")):
        if example not in shown:
            problems.append(f"No guide shows {example.relative_to(ROOT)}")
    for problem in problems:
        print(problem)
    if problems and not write:
        print("Run python3 scripts/check_guides.py --write to show the examples as they are.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main("--write" in sys.argv[1:]))
