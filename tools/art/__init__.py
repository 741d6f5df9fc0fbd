"""The game's pictures, drawn as SVG Tiny 1.2: no filters, clip paths, masks or patterns."""
