"""Runs the art modules, keeps their results, and assembles the package from them."""


class ArtError(Exception):
    """A mistake that the artist can mend; the text says where."""
