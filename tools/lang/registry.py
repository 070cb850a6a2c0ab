"""The registry that the text modules fill: text number -> (description, {language column: text}).

Text number n is row n - 1 of the language table; its `index` column holds n.
"""

# Column order of the language table after `index` and `des`.
LANGS = ["en", "fr", "it", "es", "th", "jp", "pt", "id", "de", "zu", "ar", "vn", "bn", "am", "my", "hi", "af",
         "ur", "sw", "fa", "tr"]

TEXTS = {}


def T(n, des, **texts):
    """Registers text number n; every language column must be given exactly once."""
    if n in TEXTS:
        raise ValueError(f"text {n} is registered twice")
    missing = [c for c in LANGS if c not in texts]
    extra = [c for c in texts if c not in LANGS]
    if missing or extra:
        raise ValueError(f"text {n}: missing {missing}, unknown {extra}")
    TEXTS[n] = (des, dict(texts))


def same(**texts):
    """A set of texts shared by several numbers (a caption used by more than one widget)."""
    return dict(texts)
