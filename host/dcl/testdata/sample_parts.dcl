// Prototypes that sample.dcl includes.
half_radio : radio_button { key = "half"; label = "Half"; }
more_button : button { label = "More..."; fixed_width = true; }
