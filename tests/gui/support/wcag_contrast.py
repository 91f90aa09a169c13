# SPDX-License-Identifier: MIT
"""WCAG 2's contrast of two 8-bit sRGB colours, for the tests that read
colours off the screen: (L1 + 0.05) / (L2 + 0.05) of the relative luminances
of the lighter and the darker colour, 4.5:1 the least for text."""

LEAST_CONTRAST = 4.5


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    darker, lighter = sorted((luminance(a), luminance(b)))
    return (lighter + 0.05) / (darker + 0.05)
