#!/usr/bin/env python3
"""Writes DEPR.TBL: the percentages of the prescribed recovery tables of real property, computed from their
definition (175 % declining balance switching to straight line when that gives more).

Rows: 1-16 15-year property (full-month convention), 17-35 18-year property placed in service from
16 March to 22 June 1984 (full month), 36-54 later 18-year property (mid-month), 55-74 19-year property
(mid-month); the row is the recovery year counted from the block's first row. Column c (1-12) is the number of
months in service in the first year, the month placed in service included. Percentages to one decimal.

The file holds 888 numbers, column 12 first (rows 1 to 74), then column 11, down to column 1.
"""
import sys
from decimal import Decimal, ROUND_HALF_UP

ROWS, COLUMNS = 74, 12
# (first row, life, mid-month)
BLOCKS = [(1, 15, False), (17, 18, False), (36, 18, True), (55, 19, True)]


def schedule(life, first_year):
    """Percent of cost per recovery year."""
    rate = 1.75 / life
    basis = 100.0
    out = []
    amount = basis * rate * first_year
    out.append(amount)
    basis -= amount
    remaining = life - first_year
    while basis > 1e-9:
        straight = basis if remaining <= 1 else basis / remaining
        amount = min(basis, max(basis * rate, straight))
        out.append(amount)
        basis -= amount
        remaining -= 1
    return out


def main(path):
    table = [[0.0] * (COLUMNS + 1) for _ in range(ROWS + 1)]
    for first_row, life, mid_month in BLOCKS:
        for c in range(1, COLUMNS + 1):
            months = c - 0.5 if mid_month else c
            for year, pct in enumerate(schedule(life, months / 12), start=1):
                row = first_row + year - 1
                if row <= ROWS:
                    table[row][c] = float(Decimal(repr(pct)).quantize(Decimal("0.1"), ROUND_HALF_UP))
    with open(path, "w", newline="\r\n") as f:
        for c in range(COLUMNS, 0, -1):
            for r in range(1, ROWS + 1):
                f.write("%.1f\n" % table[r][c])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "DEPR.TBL")
