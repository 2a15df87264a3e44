"""Writing a database file of the install tree as SQLite, shared by the generators."""

import contextlib
import os
import sqlite3


@contextlib.contextmanager
def new_database(path):
    """A connection to a new, empty database that replaces path when the block ends
    without an error; readers never see a half-written file."""
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    temporary = path + '.tmp'
    if os.path.exists(temporary):
        os.remove(temporary)
    db = sqlite3.connect(temporary)
    try:
        yield db
        db.commit()
    finally:
        db.close()
    os.replace(temporary, path)
