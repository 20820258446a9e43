"""Packs the archives of the window skinning engine: a directory and its members, in LZHUF."""

import struct

WINDOW, SHORTEST, LONGEST = 4096, 3, 60
SYMBOLS = 256 + LONGEST - SHORTEST + 1
NODES = 2 * SYMBOLS - 1
ROOT = NODES - 1
MAX_FREQUENCY = 0x8000
# How many of the 64 upper parts of a distance have a prefix of 3, 4, ... 8 bits.
PREFIX_COUNTS = (1, 3, 8, 12, 24, 16)
# How many earlier places are tried for a match.
CANDIDATES = 16

EXTRA_BYTES = {20000: 0, 30000: 256, 40000: 80, 50000: 48, 60000: 117, 70000: 69}


class _Tree:
    """The adaptive Huffman tree, kept in step with the decoder's."""

    def __init__(self):
        self.freq = [1] * SYMBOLS
        self.son = [NODES + symbol for symbol in range(SYMBOLS)]
        self.parent = [0] * (NODES + SYMBOLS)
        self._build()

    def code(self, symbol):
        bits, node = "", self.parent[NODES + symbol]
        while node != ROOT:
            bits, node = str(node & 1) + bits, self.parent[node]
        self._count(symbol)
        return bits

    def _build(self):
        for first in range(0, ROOT, 2):
            weight = self.freq[first] + self.freq[first + 1]
            place = len(self.freq)
            while self.freq[place - 1] > weight:
                place -= 1
            self.freq.insert(place, weight)
            self.son.insert(place, first)
        for node in range(NODES):
            self._adopt(node)

    def _adopt(self, node):
        child = self.son[node]
        self.parent[child] = node
        if child < NODES:
            self.parent[child + 1] = node

    def _count(self, symbol):
        if self.freq[ROOT] == MAX_FREQUENCY:
            leaves = [node for node in range(NODES) if self.son[node] >= NODES]
            self.freq = [(self.freq[node] + 1) // 2 for node in leaves]
            self.son = [self.son[node] for node in leaves]
            self._build()
        freq, son, node = self.freq, self.son, self.parent[NODES + symbol]
        while node != ROOT:
            last = node
            while freq[last + 1] == freq[node]:
                last += 1
            if last != node:
                son[node], son[last] = son[last], son[node]
                self._adopt(node)
                self._adopt(last)
            freq[last] += 1
            node = self.parent[last]
        freq[ROOT] += 1


def _distance_prefixes():
    prefixes, code = [], 0
    for length, count in enumerate(PREFIX_COUNTS, start=3):
        prefixes += [format(code + index, f"0{length}b") for index in range(count)]
        code = (code + count) * 2
    return prefixes


def _longest_match(data, position, places):
    ahead, best = data[position : position + LONGEST], (0, 0)
    for place in reversed(places[-CANDIDATES:]):
        if position - place > WINDOW - LONGEST or best[0] == len(ahead):
            break
        length = len(ahead) if data.startswith(ahead, place) else SHORTEST
        while length < len(ahead) and data[place + length] == ahead[length]:
            length += 1
        if length > best[0]:
            best = (length, position - place - 1)
    return best


def compress(data):
    """The size of the data, then its bit stream."""
    tree, prefixes, seen, bits, position = _Tree(), _distance_prefixes(), {}, [], 0
    while position < len(data):
        places = seen.get(data[position : position + SHORTEST], [])
        length, distance = _longest_match(data, position, places)
        if length < SHORTEST:
            length = 1
            bits.append(tree.code(data[position]))
        else:
            bits.append(tree.code(256 + length - SHORTEST))
            bits.append(prefixes[distance >> 6] + format(distance & 63, "06b"))
        for place in range(position, position + length):
            seen.setdefault(data[place : place + SHORTEST], []).append(place)
        position += length
    text = "".join(bits)
    size = (len(text) + 7) // 8
    return struct.pack("<I", len(data)) + int(text.ljust(8 * size, "0") or "0", 2).to_bytes(size, "big")


def image(members, format_number=20000):
    """The unpacked form of an archive of the members, a dictionary of names and bytes."""
    names = "".join(name + "\r\n" for name in members).encode("ascii")
    header = struct.pack("<4I", format_number, len(names), 0, 0)
    sizes = b"".join(struct.pack("<I", len(data)) for data in members.values())
    extra = bytes(EXTRA_BYTES.get(format_number, 0))
    return header + extra + names + sizes + b"".join(members.values())


def pack(members, format_number=20000):
    return compress(image(members, format_number))
