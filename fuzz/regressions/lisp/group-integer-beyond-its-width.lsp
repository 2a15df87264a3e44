(entmake (quote ((0 . "BLOCK") (2 . "MARK") (10 0.0 5.0 0.0) (70 . 327670))))
