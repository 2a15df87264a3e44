(fix 1e300)
(fix -1e19)
(atof "1e400")
(atof "nan")
1e400
(entmake (list '(0 . "CIRCLE") '(10 0 0 0) (cons 40 (* 1e300 1e300))))
(entmake '((0 . "LINE") (10 0 0 0) (11 1 1 0) (62 . 300) (370 . 17) (60 . 7)))
(entmake '((0 . "LINE") (10 0 0 0) (11 1 1 0) (62 . 3)))
