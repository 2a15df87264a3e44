; Older annotations: block references whose extended data carries a leader record
; (_ZRV_REG_YINXIAN, 20 fields) or a balloon record (_ZRV_REG_DOREV, 28 fields), whole,
; one field short, with an item after the last field, and in the other kind's
; application. The applications are registered before this file is evaluated.
(entmake '((0 . "BLOCK") (2 . "OLDMARK") (10 0.0 0.0 0.0) (70 . 0)))
(entmake '((0 . "LINE") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))
(entmake '((0 . "ENDBLK")))

; The leader: M10 on a shelf from (10,0) through (0,10), its text at (-9,10).
(setq leader-fields
  '((1070 . 0) (1070 . 2) (1000 . "M10") (1000 . "") (1040 . 3.5) (1000 . "standard") (1070 . 3)
    (1070 . 1) (1040 . 2.0) (1040 . 2.0) (1040 . 4.0) (1011 10.0 0.0 0.0) (1011 0.0 10.0 0.0)
    (1011 -9.0 10.0 0.0) (1011 5.0 5.0 0.0) (1040 . 1.0) (1070 . 0) (1011 1.0 2.0 0.0)
    (1011 3.0 4.0 0.0) (1011 5.0 6.0 0.0)))
; The balloon: item 4 of class <标准>, style 1, iArray 2, with its format text last.
(setq balloon-fields
  '((1000 . "D1") (1000 . "<标准>") (1000 . "T1") (1070 . 1) (1040 . 1.0) (1070 . 1) (1070 . 1)
    (1070 . 0) (1070 . 2) (1070 . 1) (1040 . 1.0) (1040 . 8.0) (1040 . 7.0) (1040 . 2.0)
    (1040 . 2.0) (1040 . 1.0) (1070 . 3) (1070 . 1) (1070 . 1) (1000 . "standard") (1040 . 3.5)
    (1000 . "{4|0|||[名称]=轴|}") (1011 50.0 0.0 0.0) (1011 20.0 10.0 0.0) (1011 16.5 10.0 0.0)
    (1011 35.0 5.0 0.0) (1000 . "00") (1000 . "%d")))

(defun old-mark (x app fields)
  (entmake (list '(0 . "INSERT") '(2 . "OLDMARK") (list 10 x 0.0 0.0)
                 (list -3 (cons app fields))))
  (entlast))
(defun but-last (items) (reverse (cdr (reverse items))))

(setq leader-whole (old-mark 0.0 "_ZRV_REG_YINXIAN" leader-fields))
(setq leader-short (old-mark 20.0 "_ZRV_REG_YINXIAN" (but-last leader-fields)))
(setq leader-extra (old-mark 40.0 "_ZRV_REG_YINXIAN" (append leader-fields '((1000 . "extra") (1070 . 9)))))
(setq balloon-whole (old-mark 60.0 "_ZRV_REG_DOREV" balloon-fields))
(setq balloon-short (old-mark 80.0 "_ZRV_REG_DOREV" (but-last balloon-fields)))
(setq balloon-as-leader (old-mark 100.0 "_ZRV_REG_YINXIAN" balloon-fields))
