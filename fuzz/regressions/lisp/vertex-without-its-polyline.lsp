(entmake '((0 . "VERTEX") (10 0 0 0)))
(entmake '((0 . "ATTRIB") (10 0 0 0) (1 . "A") (2 . "T") (40 . 1.0)))
